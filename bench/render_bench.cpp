/*
 * Times drawing at several depths: whole frames, draw list building, the still-frame comparison,
 * and the texture cache. The first cases use a synthetic scene from BuildBusyScene, the later ones
 * real scenes loaded by name through LoadHeadless. Frames run from Engine::Frame through
 * DrawList::Build to Renderer::Draw on a software surface. Warm-up frames come before the timed
 * loop where sprites must already exist, and SoftwareTarget keeps the SDL objects alive for
 * whatever draws with them.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/render/DrawList.h"
#include "platform/core/Engine.h"
#include "platform/render/HeadlessPresenter.h"
#include "platform/input/Input.h"
#include "platform/host/PlatformHooks.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/Renderer.h"
#include "platform/core/SceneManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/render/TextureCache.h"
#include "platform/core/World.h"
#include "app/TallyTownProduct.h"
#include "scenes/SceneRegistry.h"

namespace tt {
namespace {

// Picked by i % 6, so the 500 sprites share six images.
const char* const kSprites[] = {"archery/balloon_red", "archery/balloon_blue", "ui/star_full",
                                "widgets/cloud_1",     "ui/digit_7",           "archery/arrow"};

// 500 sprites spread over the view in several layers and 50 labels on a canvas.
void BuildBusyScene(World& w) {
    GameObject* cam = w.Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    for (int i = 0; i < 500; ++i) {
        GameObject* go = w.Create("Sprite" + std::to_string(i));
        // The multipliers scatter the sprites without random numbers: x runs from -8 to 7.9, y
        // from -4.5 to 4.4. Sprite 5 gives 185 % 160 = 25 and 265 % 90 = 85, so it sits at (-5.5,
        // 4).
        go->SetPosition({-8.f + (i * 37 % 160) / 10.f, -4.5f + (i * 53 % 90) / 10.f, 0});
        go->SetLocalScale({0.5f, 0.5f, 1});
        // One sprite in four may be turned, by i % 30: sprite 8 by 8, while 60 comes out at 0. The
        // others stay upright.
        go->SetLocalRotation(static_cast<float>(i % 4 == 0 ? i % 30 : 0));
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = kSprites[i % 6];
        // Seven orders against six images, so one image turns up under different orders and
        // sorting has real work. Each third sprite goes to "Props", the rest to "Default".
        sr->sortingOrder = i % 7;
        sr->sortingLayerName = i % 3 ? "Default" : "Props";
    }
    GameObject* canvas = w.Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();
    for (int i = 0; i < 50; ++i) {
        GameObject* go = w.Create("Label" + std::to_string(i), canvas);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchor({0, 0});
        // Ten columns 120 apart and five rows 130 apart: label 23 is column 3, row 2, at (440,
        // 320).
        rt->anchoredPosition = {80.f + (i % 10) * 120, 60.f + (i / 10) * 130};
        rt->sizeDelta = {200, 60};
        auto* t = go->AddComponent<Text>();
        t->text = "Score : " + std::to_string(i);
        t->fontSize = 28;
    }
}

// Drawing a busy frame into the 1280 x 720 software surface, textures already made.
void BM_DrawFrame500Sprites50Labels(benchmark::State& state) {
    Engine engine;
    BuildBusyScene(engine.world());
    HeadlessPresenter presenter;
    std::string error;
    // One untimed draw makes the textures, so the loop measures drawing without rasterising.
    presenter.DrawFrame(error);
    for (auto _ : state) benchmark::DoNotOptimize(presenter.DrawFrame(error));
}
BENCHMARK(BM_DrawFrame500Sprites50Labels)->Unit(benchmark::kMillisecond);

// Only building and sorting that frame's draw list.
void BM_BuildDrawList500Sprites50Labels(benchmark::State& state) {
    Engine engine;
    BuildBusyScene(engine.world());
    DrawList list;
    for (auto _ : state) {
        // No engine frame runs in this loop, so each Build works on the same scene.
        list.Build();
        benchmark::DoNotOptimize(list.commands.data());
    }
}
BENCHMARK(BM_BuildDrawList500Sprites50Labels)->Unit(benchmark::kMicrosecond);

// What a still screen costs per frame: building the list and finding it unchanged.
void BM_StillFrameCheck500Sprites50Labels(benchmark::State& state) {
    Engine engine;
    BuildBusyScene(engine.world());
    // With the scene left alone the two lists should match, the costly case for a comparison, as
    // no early difference can end it.
    DrawList shown, next;
    shown.Build();
    for (auto _ : state) {
        next.Build();
        benchmark::DoNotOptimize(next == shown);
    }
}
BENCHMARK(BM_StillFrameCheck500Sprites50Labels)->Unit(benchmark::kMicrosecond);

// Owns a surface and the software renderer that draws into it. The surface member must stay
// declared before the renderer, because members are initialised in that order and the renderer is
// created from the surface.
struct SoftwareTarget {
    explicit SoftwareTarget(int w = 64, int h = 64, Uint32 format = SDL_PIXELFORMAT_RGBA32)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)), renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~SoftwareTarget() {
        // The renderer goes first, as it still refers to the surface.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

// Loads one scene without a window. The platform systems, product settings and scene registrations
// come before LoadNow, which finds the scene by its registered name.
void LoadHeadless(Engine& engine, const char* scene) {
    Options headless;
    headless.headless = true;
    InstallPlatformSystems(engine, headless);
    TallyTownProduct().Apply();
    RegisterAllScenes();
    SceneManager::LoadNow(scene);
}

// A scene as a window without a GPU shows it: game frames, each drawn into the window-sized
// software surface, whole or over the frame before. Timed once its sprites are all made.
void SceneFrames(benchmark::State& state, const char* scene, bool over) {
    Engine engine;
    LoadHeadless(engine, scene);
    SoftwareTarget target(1280, 720, SDL_PIXELFORMAT_RGB888);
    // Declared after the target, so it is destroyed before the SDL renderer it draws with.
    Renderer renderer(target.renderer, SDL_PIXELFORMAT_RGB888);
    DrawList list, shown;
    bool first = true;
    auto frame = [&] {
        engine.Frame(1.0 / 60);
        Input::BeginFrame();
        list.Build();
        // The first frame has no earlier one on the surface, so it is drawn whole even when over
        // is set. Without over, each frame passes null and is drawn whole.
        renderer.Draw(list, over && !first ? &shown : nullptr);
        // SDL may queue draw commands; flushing makes their cost fall inside the frame that issued
        // them.
        SDL_RenderFlush(target.renderer);
        // After the swap, shown describes what is on the surface, which the next Draw needs for
        // drawing over it.
        std::swap(list, shown);
        first = false;
    };
    // One second of game time, untimed, to get the scene's sprites made.
    for (int i = 0; i < 60; ++i) frame();
    for (auto _ : state) frame();
}
BENCHMARK_CAPTURE(SceneFrames, menu_whole, "menuscreen", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneFrames, menu_drawn_over, "menuscreen", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneFrames, archery_whole, "archery", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneFrames, archery_drawn_over, "archery", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneFrames, gallery_whole, "gallery", false)->Unit(benchmark::kMillisecond);

// A scene's still-frame check alone: building its draw list and comparing it with the last.
void SceneStillCheck(benchmark::State& state, const char* scene) {
    Engine engine;
    LoadHeadless(engine, scene);
    // Lets the scene run for a second; no frame follows, so next is built from the same state as
    // shown.
    for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60);
    DrawList shown, next;
    shown.Build();
    for (auto _ : state) {
        next.Build();
        benchmark::DoNotOptimize(next == shown);
    }
    // Reports the list's length, so that times for different scenes can be set against their size.
    state.counters["commands"] = static_cast<double>(shown.commands.size());
}
BENCHMARK_CAPTURE(SceneStillCheck, gallery, "gallery")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SceneStillCheck, menu, "menuscreen")->Unit(benchmark::kMicrosecond);

// A sprite already held at the size asked for.
void BM_SpriteCacheHit(benchmark::State& state) {
    SoftwareTarget target;
    TextureCache cache(target.renderer);
    const std::string sprite = "archery/balloon_red";
    // Fills the entry first; the loop must ask for the same size, or it would not time a hit.
    cache.Get(sprite, {86, 172});
    for (auto _ : state) benchmark::DoNotOptimize(cache.Get(sprite, {86, 172}));
}
BENCHMARK(BM_SpriteCacheHit);

// Rasterising one SVG sprite at a given on-screen height, from the file to a texture.
void BM_RasteriseSvg(benchmark::State& state, const char* sprite) {
    SoftwareTarget target;
    TextureCache cache(target.renderer);
    const float pixels = static_cast<float>(state.range(0));
    for (auto _ : state) {
        cache.Get(sprite, {pixels, pixels});
        state.PauseTiming();
        // Emptying the cache makes the next Get rasterise again; the clearing itself is kept out
        // of the time.
        cache.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_RasteriseSvg, balloon, "archery/balloon_red")->Arg(144)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RasteriseSvg, star, "ui/star_full")->Arg(144)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RasteriseSvg, background, "menu/background")->Arg(720)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tt
