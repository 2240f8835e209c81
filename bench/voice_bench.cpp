#include <benchmark/benchmark.h>

#include "app/TallyTownProduct.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/FliteSynthesiser.h"
#include "platform/audio/SpokenClip.h"
#include "platform/audio/Voice.h"
#include "platform/automation/Automation.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/host/PlatformHooks.h"
#include "platform/system/Options.h"
#include "platform/system/Random.h"
#include "scenes/SceneRegistry.h"

namespace tt {
namespace {

// What the voice's worker does for a line: synthesise, trim, resample to the mixer's rate.
void BM_PrepareLine(benchmark::State& state, const char* line) {
    FliteSynthesiser voice;
    double seconds = 0;
    for (auto _ : state) {
        std::shared_ptr<const AudioClip> clip = SpokenClip::Make(line, voice);
        seconds = clip->Length();
        benchmark::DoNotOptimize(clip);
    }
    state.counters["spoken_s"] = seconds;
}
BENCHMARK_CAPTURE(BM_PrepareLine, target, "Find the row with seven balloons")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrepareLine, count, "seven")->Unit(benchmark::kMillisecond);

// A whole archery game as a child plays it, headless, from an empty cache: what the cache
// holds at the end, after the game-over panel has said the stars.
void BM_CacheAfterArcheryGame(benchmark::State& state) {
    Log::SetQuiet(true);
    for (auto _ : state) {
        Engine engine;
        Options headless;
        headless.headless = true;
        InstallPlatformSystems(engine, headless);
        TallyTownProduct().Apply();
        RegisterAllScenes();
        Random::Seed(7);  // the same rounds every run, as the play-through scripts
        Voice::ClearCache();
        SceneManager::LoadNow("archery");
        Automation play(engine);
        play.Wait(8.5);
        for (int round = 0; round < 5; ++round) {
            play.ExecuteLine("tap ShootButton");
            play.Wait(13.5);
        }
        state.counters["cache_MiB"] = static_cast<double>(Voice::CacheBytes()) / (1024.0 * 1024.0);
        state.counters["lines"] = static_cast<double>(Voice::CachedLines());
    }
    Log::SetQuiet(false);
}
BENCHMARK(BM_CacheAfterArcheryGame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tt
