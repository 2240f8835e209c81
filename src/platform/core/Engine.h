#pragma once
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/GameTime.h"
#include "platform/core/Presenter.h"
#include "platform/core/World.h"

namespace tt {

// Owns the world and runs one frame in the fixed order:
// UI pointer pass -> starts -> physics (+ contacts) -> starts of new components -> frame
// updates -> delayed routines -> tweens -> animation -> deferred destroys -> scene change
// -> end of frame (audio) -> draw -> input used up -> the log's lines to its file.
// Phases of other rooms (UI, physics, tweens, animation, audio, input) come from the
// systems installed with AddSystem.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    World& world() { return world_; }
    void AddSystem(std::unique_ptr<EngineSystem> system);
    template <class T>
    T* GetSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    void SetPresenter(std::unique_ptr<Presenter> presenter);
    Presenter* presenter() const { return presenter_.get(); }
    bool drawEnabled = true;
    // Whether the last frame changed anything on screen.
    bool drewLastFrame() const { return drewLastFrame_; }
    // A calm scene (menus) lets its ambient motion run at a slow frame rate while nobody
    // touches it. Set by the scene's builder; every scene load clears it.
    void SetCalmScene(bool calm) { calmScene_ = calm; }
    bool calmScene() const { return calmScene_; }

    // One frame of dt seconds, of which game time takes at most `cap`. Input must have been fed.
    void Frame(double dt, double cap = GameTime::kMaxFrame);

private:
    template <class Fn>
    void Each(Fn fn) {
        for (auto& s : systems_) fn(*s);
    }

    // The world goes first on destruction, while systems can still see its objects leave.
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unique_ptr<Presenter> presenter_;
    World world_;
    bool drewLastFrame_ = false;
    bool calmScene_ = false;
};

}  // namespace tt
