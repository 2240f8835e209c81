#pragma once
#include <memory>

#include "platform/render/DrawList.h"
#include "platform/core/Presenter.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace tt {

class Renderer;

// The presenter of a run without a window. Frames are drawn into a memory surface of the
// screen's size with SDL's software renderer, and only when a screenshot asks for one, so
// headless runs stay fast.
class HeadlessPresenter : public Presenter {
public:
    explicit HeadlessPresenter(int width = 1280, int height = 720);
    ~HeadlessPresenter() override;

    bool SaveScreenshot(const std::string& path, std::string& error) override;
    // Draws the current frame and returns the surface holding it (owned here), or null.
    SDL_Surface* DrawFrame(std::string& error);
    Renderer* renderer() { return renderer_.get(); }

private:
    bool EnsureTarget(std::string& error);
    void Release();

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    DrawList list_;
};

}  // namespace tt
