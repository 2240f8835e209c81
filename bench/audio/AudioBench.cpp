/*
 * Times the mixer's block rendering, its per-frame clock advance, and the making of sounds by the
 * bank. The mixer cases play looping voices of one generated clip, held by address, so the clip is
 * declared before the mixer and outlives it. The bank cases set the static catalog once, then
 * build a new bank in every iteration so that no sound is carried over.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "content/sounds/SoundCatalog.h"
#include "platform/audio/SoundBank.h"

namespace tt {
namespace {

AudioClip BenchClip() {
    // kSampleRate samples of a quiet sine; at 0.05 radians per sample a cycle takes about 126
    // samples.
    std::vector<float> s(Mixer::kSampleRate);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.1f * static_cast<float>(std::sin(0.05 * i));
    return AudioClip("bench", std::move(s));
}

// One second of audio in device-sized blocks with N looping voices at assorted pitches.
void BM_MixerRenderOneSecond(benchmark::State& state) {
    const AudioClip clip = BenchClip();
    const int voices = static_cast<int>(state.range(0));
    Mixer mixer;
    // Pitches rise by 0.02 per voice: 16 voices end at 1.15, 64 at 2.11.
    for (int i = 0; i < voices; ++i) mixer.Play(&clip, {.volume = 0.5f, .pitch = 0.85f + 0.02f * i, .loop = true});
    // Two floats for each of the 1024 frames that one Render call fills.
    std::vector<float> buffer(2 * 1024);
    for (auto _ : state) {
        // Whole blocks only, so the last may run past the second: a rate of 48000 would take 47
        // blocks, 48128 frames.
        for (int done = 0; done < Mixer::kSampleRate; done += 1024) mixer.Render(buffer.data(), 1024);
        benchmark::DoNotOptimize(buffer.data());
    }
    // Scaled by iterations and divided by time: 16 voices at 1 ms per iteration read as 16000 per
    // second.
    state.counters["voice_seconds"] =
        benchmark::Counter(static_cast<double>(voices), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MixerRenderOneSecond)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

// The main thread's share per frame: advancing every logical clock.
void BM_MixerAdvanceFrame(benchmark::State& state) {
    const AudioClip clip = BenchClip();
    Mixer mixer;
    // Looping keeps the voices playing however many iterations advance them.
    for (int i = 0; i < state.range(0); ++i) mixer.Play(&clip, {.loop = true});
    for (auto _ : state) mixer.Advance(1.0 / 60.0);
}
BENCHMARK(BM_MixerAdvanceFrame)->Arg(16)->Arg(64);

void BM_SoundBankGenerateAll(benchmark::State& state) {
    SoundBank::SetCatalog(SoundCatalog());
    for (auto _ : state) {
        SoundBank bank;
        bank.Preload();
        benchmark::DoNotOptimize(bank.Get("music_menu"));
    }
}
BENCHMARK(BM_SoundBankGenerateAll)->Unit(benchmark::kMillisecond);

void BM_SoundBankGenerateOne(benchmark::State& state, std::string name) {
    SoundBank::SetCatalog(SoundCatalog());
    for (auto _ : state) {
        SoundBank bank;
        benchmark::DoNotOptimize(bank.Get(name));
    }
}
BENCHMARK_CAPTURE(BM_SoundBankGenerateOne, music_menu, std::string("music_menu"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoundBankGenerateOne, game_complete, std::string("game_complete"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoundBankGenerateOne, click, std::string("click"))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tt
