/*
 * Lets the monkey loose on two tiny scenes and checks how the harness counts what goes wrong and
 * what replay it leaves. In one scene the button crashes the process; in the other it raises a
 * counter that a registered rule limits. The fixture registers both scenes and the rule before the
 * harness runs, since the runs rely on them. A test then picks a scene and a number of inputs, and
 * compares the returned tally with the script written for the first seed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/TallyTownProduct.h"
#include "app/UiFactory.h"
#include "platform/automation/Invariants.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/host/MonkeyHarness.h"
#include "platform/host/PlatformHooks.h"

namespace tt::test {
namespace {

// Runs raise their own copy, so the count starts from 0 in each and stays 0 in the test process.
int g_taps = 0;

// One big button: a trap that kills the process, or a counter that a rule watches.
void BuildButton(Action onClick) {
    UiFactory::Camera(Color::Rgb(0x204060));
    // Large and centred, so that a handful of random inputs is enough to hit it.
    UiFactory::IconButton(UiFactory::Canvas(), "Trap", "ui/button_round", "", {0.5f, 0.5f}, {0, 0}, {900, 600},
                          std::move(onClick));
}

class MonkeyHarnessTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        dir = std::filesystem::temp_directory_path() /
              ("tt-monkey-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        TallyTownProduct().Apply();
        SceneManager::Register("trap", [] { BuildButton(Action::Free("Spring", [] { std::raise(SIGSEGV); })); });
        SceneManager::Register("counter", [] { BuildButton(Action::Free("Count", [] { ++g_taps; })); });
        // The rule answers with empty text while it holds and with a description once broken: the
        // third tap gives "3 taps", which ends up in the replay's first line.
        Invariants::Add("counter", "fewer than three taps",
                        [] { return g_taps < 3 ? std::string() : std::to_string(g_taps) + " taps"; });
        hooks.product = TallyTownProduct();
        hooks.installSystems = InstallPlatformSystems;
        hooks.makePresenter = CreatePresenter;
        options.headless = true;
        // The first run uses this seed, so its replay is the one the tests read with Replay(40).
        options.seed = 40;
    }
    void TearDown() override {
        // Rules are registered globally and would otherwise outlast this test; the description is
        // the key for removal.
        Invariants::Remove("fewer than three taps");
        std::filesystem::remove_all(dir);
        Log::SetQuiet(false);
    }
    std::string Replay(uint64_t seed) {
        // The name follows the scene and seed, as in monkey-trap-40.tts, so options.monkey must be
        // set first. A file that is absent reads as empty text, and the checks on it then fail.
        std::ifstream in(dir / ("monkey-" + options.monkey + "-" + std::to_string(seed) + ".tts"));
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    App::Hooks hooks;
    Options options;
    std::filesystem::path dir;
};

// Every run dies on the trap; each is counted, and its inputs up to the fatal one are kept
// as a script, so the count goes on and the crash replays.
TEST_F(MonkeyHarnessTest, ACrashEndsItsRunAndLeavesAReplay) {
    options.monkey = "trap";
    options.inputs = 12;
    MonkeyHarness::Tally t = MonkeyHarness::Run(options, hooks, dir.string());
    // The 12 inputs are shared by all runs, not given to each. The last run may use them up before
    // it hits the button, which is why one run may end without a crash.
    EXPECT_GE(t.runs, 2);
    EXPECT_GE(t.crashes, t.runs - 1) << "every run springs the trap, unless the inputs run out first";
    EXPECT_EQ(t.inputs, 12);
    EXPECT_NE(t.Summary("trap", 40).find(std::to_string(t.crashes) + " crashes"), std::string::npos);
    // Under a sanitizer the crash is its report's exit status, without one the signal.
    const std::string replay = Replay(40);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // script's first line.
    EXPECT_EQ(replay.rfind("# monkey run on trap: ", 0), 0u) << replay;
    EXPECT_NE(replay.find("# replay: tallytown --headless --size 1280x720 --seed 40 --scene trap --data-dir $(mktemp -d) --script "),
              std::string::npos)
        << replay;
    EXPECT_NE(replay.find("\nt"), std::string::npos) << "ends on the tap or tap-screen that sprang the trap: " << replay;
}

TEST_F(MonkeyHarnessTest, ABrokenRuleEndsItsRunAndNamesTheRule) {
    options.monkey = "counter";
    options.inputs = 200;
    MonkeyHarness::Tally t = MonkeyHarness::Run(options, hooks, dir.string());
    // A broken rule ends the run too, but is tallied apart from crashes.
    EXPECT_EQ(t.crashes, 0);
    EXPECT_GE(t.broken, 1);
    EXPECT_GE(t.broken, t.runs - 1) << "every run taps three times, unless the inputs run out first";
    // Exactly 3 shows that the rule is checked soon enough to stop the run before a fourth tap.
    EXPECT_NE(Replay(40).find("# monkey run on counter: fewer than three taps: 3 taps"), std::string::npos) << Replay(40);
    EXPECT_EQ(g_taps, 0) << "runs play in processes of their own";
}

}  // namespace
}  // namespace tt::test
