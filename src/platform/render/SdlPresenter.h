#pragma once
#include <SDL_events.h>

#include <memory>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/system/Options.h"
#include "platform/core/Presenter.h"
#include "platform/math/Vec2.h"

struct SDL_Renderer;
struct SDL_Window;

namespace tt {
class InputWaiter;

class Renderer;

// The game window: turns SDL events into Input and draws frames with the GPU renderer
// (SDL's software renderer when there is none). A frame that would look exactly like the
// one on screen is not drawn again, so a still screen costs next to nothing; with the
// software renderer a frame that differs is drawn over the last one where it changed, and
// only those parts go to the screen.
class SdlPresenter : public Presenter {
public:
    // Null, with the reason in `error`, when there is no video device.
    static std::unique_ptr<SdlPresenter> Create(const Options& options, std::string& error);
    ~SdlPresenter() override;

    bool PumpEvents() override;
    bool IsForeground() const override { return focused_ && !minimised_; }
    bool Present() override;
    int LastStep() const override;
    void WaitForInput(double seconds) override;
    bool SaveScreenshot(const std::string& path, std::string& error) override;

    void HandleEvent(const SDL_Event& e);  // one event, as PumpEvents does
    int drawnFrames() const { return drawn_; }
    Renderer* renderer() { return renderer_.get(); }
    SDL_Window* window() const { return window_; }

private:
    SdlPresenter() = default;
    bool Open(const Options& options, std::string& error);
    bool StartVideo();
    void UpdateScreenSize();
    Vec2 WindowToPixels(float x, float y) const;
    void OnWindowEvent(const SDL_WindowEvent& e);
    void OnFinger(const SDL_TouchFingerEvent& e);
    void OnKey(const SDL_KeyboardEvent& e);
    void DrawNow();
    void Show();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<InputWaiter> waiter_;  // made on the first wait, once the window is up
    DrawList list_, shown_;
    bool videoStarted_ = false;
    bool closed_ = false, focused_ = true, minimised_ = false;
    bool redraw_ = true;  // the picture on screen is lost: draw it whole
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    int drawn_ = 0;
};

}  // namespace tt
