#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/host/PlatformHooks.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "scenes/SceneRegistry.h"

namespace tt {
namespace {

// The apple jump meadow while the camera follows the hero: sky, hills, trees, ground and
// apples all move on screen, so no part of a frame can be kept from the one before. The
// hero is put back at the left of the camera's travel whenever he nears its right end, so
// every timed frame scrolls.
class ScrollingMeadow {
public:
    explicit ScrollingMeadow(bool drawn) : drawn_(drawn) {
        Options headless;
        headless.headless = true;
        InstallPlatformSystems(engine_, headless);
        RegisterAllScenes();
        SceneManager::LoadNow("applejump");
        if (drawn_) {
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888);
            target_ = SDL_CreateSoftwareRenderer(surface_);
            renderer_ = std::make_unique<Renderer>(target_);
        }
        hero_ = engine_.world().FindAny("Hero");
        for (int i = 0; i < 90; ++i) Frame();  // into the travel, every sprite made once
    }
    ~ScrollingMeadow() {
        renderer_.reset();
        if (target_) SDL_DestroyRenderer(target_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    void Frame() {
        if (hero_->position().x > 15) hero_->SetPosition({1, hero_->position().y, 0});
        engine_.Frame(1.0 / 60);
        Input::BeginFrame();
        if (!drawn_) return;
        list_.Build();
        renderer_->Draw(list_, &shown_);
        SDL_RenderFlush(target_);
        std::swap(list_, shown_);
    }

private:
    Engine engine_;
    bool drawn_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* target_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    DrawList list_, shown_;
    GameObject* hero_ = nullptr;
};

// One game frame and its drawing into the window-sized software surface.
void BM_AppleJumpScrollingFrame(benchmark::State& state) {
    ScrollingMeadow meadow(true);
    for (auto _ : state) meadow.Frame();
}
BENCHMARK(BM_AppleJumpScrollingFrame)->Unit(benchmark::kMillisecond);

// The same frames without drawing: physics, the hero, the camera and its layers, tweens.
void BM_AppleJumpScrollingUpdate(benchmark::State& state) {
    ScrollingMeadow meadow(false);
    for (auto _ : state) meadow.Frame();
}
BENCHMARK(BM_AppleJumpScrollingUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tt
