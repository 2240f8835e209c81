#pragma once
#include <string>

#include "platform/host/App.h"

namespace tt {

// Drives a scene with the monkey over many short runs, each in a fresh process forked after
// start-up, so a run is the same game a new `--script` process would play and a crash, a hang
// or a leak ends one run, not the count. A run ends when the game quits, after
// kInputsPerRun inputs, or at the first fault; a faulty run's inputs are written as a script
// that replays it.
class MonkeyHarness {
public:
    static constexpr long kInputsPerRun = 250;
    static constexpr unsigned kRunSeconds = 300;  // a run still going by then has hung

    struct Tally {
        long inputs = 0;
        int runs = 0, crashes = 0, hangs = 0, broken = 0, refused = 0;
        bool Clean() const { return crashes + hangs + broken + refused == 0; }
        std::string Summary(const std::string& scene, uint64_t seed) const;
    };

    // options.monkey is the scene, options.inputs the count and options.seed the first run's
    // seed (run r plays seed + r). The product is applied and its scenes registered already.
    // Replays of faulty runs go to `replayDir`.
    static Tally Run(const Options& options, const App::Hooks& hooks, const std::string& replayDir = ".");

private:
    struct Outcome;
    static Outcome RunOne(const Options& options, const App::Hooks& hooks, uint64_t seed, long inputs);
    static void Child(int out, const Options& options, const App::Hooks& hooks, uint64_t seed, long inputs);
    static void Report(const Options& options, const App::Hooks& hooks, const Outcome& o, uint64_t seed,
                       const std::string& replayDir);
};

}  // namespace tt
