// The train scene's cost per frame while its three trains pull in: the game frame alone
// (input, physics with the trains' drop areas, updates of every wagon, tweens, the engines'
// animations), and the frame drawn by the software renderer, whole or over the last one.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "games/trains/TrainCountManager.h"
#include "games/trains/TrainScript.h"
#include "platform/anim/SceneTween.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/host/PlatformHooks.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "scenes/SceneRegistry.h"

namespace tt {
namespace {

TrainCountManager* LoadTrains(Engine& engine) {
    Options headless;
    headless.headless = true;
    InstallPlatformSystems(engine, headless);
    RegisterAllScenes();
    SceneManager::LoadNow("trains");
    return engine.world().FindObjectOfType<TrainCountManager>();
}

// Sends the trains in again once the last has stopped, so every timed frame has them moving.
void KeepTrainsMoving(benchmark::State& state, TrainCountManager* m) {
    for (const Ref<TrainScript>& t : m->trainArray)
        if (SceneTween* in = SceneTween::Find(t->gameObject(), "movein"); in && in->IsPlaying()) return;
    state.PauseTiming();
    for (const Ref<TrainScript>& t : m->trainArray) t->StartTheTrain();
    state.ResumeTiming();
}

void BM_TrainsFrameWhileTrainsMove(benchmark::State& state) {
    Engine engine;
    TrainCountManager* m = LoadTrains(engine);
    engine.Frame(1.0 / 60);
    for (auto _ : state) {
        KeepTrainsMoving(state, m);
        engine.Frame(1.0 / 60);
        Input::BeginFrame();
    }
}
BENCHMARK(BM_TrainsFrameWhileTrainsMove)->Unit(benchmark::kMicrosecond);

void TrainsDrawnFrames(benchmark::State& state, bool over) {
    Engine engine;
    TrainCountManager* m = LoadTrains(engine);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        Renderer renderer(sdl);
        DrawList list, shown;
        bool first = true;
        auto frame = [&] {
            engine.Frame(1.0 / 60);
            Input::BeginFrame();
            list.Build();
            renderer.Draw(list, over && !first ? &shown : nullptr);
            SDL_RenderFlush(sdl);
            std::swap(list, shown);
            first = false;
        };
        for (int i = 0; i < 60; ++i) frame();  // every sprite rasterised once
        for (auto _ : state) {
            KeepTrainsMoving(state, m);
            frame();
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK_CAPTURE(TrainsDrawnFrames, whole, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TrainsDrawnFrames, drawn_over, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tt
