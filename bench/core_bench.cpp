#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"

namespace tt {
namespace {

class Spinner : public Component {
    TT_COMPONENT(Spinner)
public:
    float angle = 0;
    void Update() override { angle += 1; }
};

void BuildObjects(World& w, int count) {
    for (int i = 0; i < count; ++i) {
        GameObject* go = w.Create("obj");
        go->SetLocalPosition({static_cast<float>(i % 40), static_cast<float>(i / 40), 0});
        go->AddComponent<Spinner>();
    }
}

// One frame of the core (starts, updates, routines, tweens, destroys) with 2,000 active objects.
void BM_FrameWith2000Objects(benchmark::State& state) {
    Engine engine;
    BuildObjects(engine.world(), 2000);
    engine.Frame(1.0 / 60);
    for (auto _ : state) {
        engine.Frame(1.0 / 60);
        Input::BeginFrame();
    }
}
BENCHMARK(BM_FrameWith2000Objects)->Unit(benchmark::kMicrosecond);

// Replacing the current scene by one of 2,000 objects, each with a component.
void BM_LoadSceneOf2000Objects(benchmark::State& state) {
    Engine engine;
    SceneManager::Register("bench2000", [] { BuildObjects(World::Current(), 2000); });
    for (auto _ : state) SceneManager::LoadNow("bench2000");
}
BENCHMARK(BM_LoadSceneOf2000Objects)->Unit(benchmark::kMillisecond);

// Copying a 50-object template (a root with 49 children, one component each) and removing it.
void BM_CopyTemplateOf50Objects(benchmark::State& state) {
    Engine engine;
    World& w = engine.world();
    GameObject* tpl = w.CreateTemplate("wagon");
    tpl->AddComponent<Spinner>();
    for (int i = 0; i < 49; ++i) w.Create("part", tpl)->AddComponent<Spinner>();
    for (auto _ : state) {
        GameObject* copy = w.Instantiate(tpl, {1, 2, 0}, 0);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        w.Destroy(copy);
        w.FlushDestroys();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyTemplateOf50Objects)->Unit(benchmark::kMicrosecond);

// The end-of-frame flush of a log file: a frame that wrote nothing (range 0) and one that wrote
// a few info lines (range 3).
void BM_LogFlushAtFrameEnd(benchmark::State& state) {
    const std::string path = "/tmp/tt-bench-" + std::to_string(::getpid()) + ".log";
    Log::OpenFile(path);
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) Log::Line("Balloon popped at row 3");
        Log::Flush();
    }
    Log::Close();
    std::remove(path.c_str());
}
BENCHMARK(BM_LogFlushAtFrameEnd)->Arg(0)->Arg(3)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace tt
