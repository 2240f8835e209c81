/*
 * Puts the gate's panel alone in a small scene and checks when the action behind it runs. The
 * fixture opens the gate with an action that adds one to a shared counter, then drives it with
 * automation presses, taps and waits. One test replays lists of steps from a table and reads the
 * counter and the open state after each list; the other compares the written question, the spoken
 * line and the choices offered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/GrownUpsGate.h"
#include "app/GrownUpsGatePanel.h"
#include "app/ShellFixture.h"
#include "app/UiFactory.h"
#include "platform/audio/Voice.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace tt::test {
namespace {

// Runs of the action behind the gate. It outlives a single test, so SetUp and every table case set
// it back to zero.
int g_passed = 0;

class GrownUpsGateTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        g_passed = 0;
        SceneManager::Register("gatetest", [] { GrownUpsGatePanel::Build(UiFactory::Canvas()); });
        Load("gatetest");
        // FindAny also returns inactive objects, which matters here because nothing has asked the
        // gate to open yet.
        gate = world().FindAny(GrownUpsGatePanel::kName)->GetComponent<GrownUpsGate>();
    }
    void Open() {
        gate->Ask(Action::Free("passed", [] { ++g_passed; }));
        Frames(1);
    }
    // The button stays down while the time passes, so the wait is the length of the hold.
    void Hold(double seconds) {
        Run(std::string("press ") + GrownUpsGatePanel::kHoldName);
        Wait(seconds);
        Run("release");
    }
    // Gives the size of the list, one past the last valid index, when the number is not among the
    // choices.
    int IndexOf(int number) {
        const auto& n = gate->Numbers();
        return static_cast<int>(std::find(n.begin(), n.end(), number) - n.begin());
    }
    // Every effect the gate played; none may sound like a failure.
    std::set<std::string> SoundsPlayed() {
        std::set<std::string> out;
        for (AudioSource* s : Effects()) out.insert(ClipName(s));
        return out;
    }

    GrownUpsGate* gate = nullptr;
};

TEST_F(GrownUpsGateTest, OnlyAFullHoldAndTheNumberAskedForPassIt) {
    enum Step { kShortHold, kFullHold, kTapWrong, kTapRight, kChooseRightEarly, kBackKey, kCloseButton, kLeaveAlone };
    const struct {
        const char* name;
        std::vector<Step> steps;
        bool open, passed;
    } cases[] = {
        {"nothing yet", {}, true, false},
        {"held too short", {kShortHold}, true, false},
        {"two short holds do not add up", {kShortHold, kShortHold}, true, false},
        {"the number tapped before the hold", {kChooseRightEarly}, true, false},
        {"wrong answer", {kFullHold, kTapWrong}, false, false},
        {"right answer", {kFullHold, kTapRight}, false, true},
        {"back key", {kFullHold, kBackKey}, false, false},
        {"closed", {kCloseButton}, false, false},
        {"left alone", {kFullHold, kLeaveAlone}, false, false},
    };
    auto run = [this](Step step) {
        switch (step) {
            // Two of these make 5 seconds, so the case with two short holds would pass the gate if
            // hold times were added up.
            case kShortHold: Hold(2.5); break;
            case kFullHold: Hold(3.1); break;
            case kTapWrong: Run("tap GateChoice1"); break;
            case kTapRight: Run("tap GateAnswer"); break;
            // Calls Choose with the right index instead of tapping, so the refusal has to come
            // from the gate's own state and not from a button that cannot be reached.
            case kChooseRightEarly: gate->Choose(IndexOf(gate->Answer())); break;
            case kBackKey: Run("key back"); break;
            case kCloseButton: Run(std::string("tap ") + GrownUpsGatePanel::kCloseName); break;
            case kLeaveAlone: Wait(GrownUpsGate::kIdleSeconds + 0.1); break;
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_passed = 0;
        Open();
        for (Step step : c.steps) run(step);
        EXPECT_EQ(gate->IsOpen(), c.open);
        // An exact count, so an action that ran twice for one right answer would fail too.
        EXPECT_EQ(g_passed, c.passed ? 1 : 0);
        for (const std::string& clip : SoundsPlayed()) EXPECT_EQ(clip, "button_press");
        // The cases share one gate, and some, such as the short holds, leave it open; it has to be
        // closed before the next Open.
        gate->Close();
        Frames(1);
    }
}

TEST_F(GrownUpsGateTest, TheQuestionIsWrittenNotSpokenAmongNumbersThatLookAlike) {
    Open();
    EXPECT_EQ(Voice::Speaking(), "This part is for grown-ups.");
    Hold(3.1);
    ASSERT_TRUE(gate->AsksTheQuestion());
    const std::string question = gate->promptText->text;
    EXPECT_EQ(question, GrownUpsGate::QuestionFor(gate->Answer()));
    // The number must be spelled out in words, so no digit may appear in the question.
    EXPECT_EQ(question.find_first_of("0123456789"), std::string::npos) << question;
    // Gives the opening line time to end, so that speech found afterwards could only be something
    // newer.
    Wait(2);
    EXPECT_EQ(Voice::Speaking(), "") << "the number asked for is never said";
    for (size_t i = 0; i < gate->choices.size(); ++i)
        EXPECT_EQ(gate->choiceLabels[i]->text, std::to_string(gate->Numbers()[i]));

    EXPECT_EQ(GrownUpsGate::QuestionFor(15), "Tap the number fifteen");
    // 12 and 21, or 89 and 98, are each other's digits swapped, and 98 is the upper limit itself,
    // where 99 would already be out of range.
    for (int answer : {12, 19, 21, 51, 78, 89, 98}) {
        const std::vector<int> choices = GrownUpsGate::ChoicesFor(answer);
        // A set drops duplicates, so a size of 4 here as well as in the list proves that no choice
        // is repeated.
        const std::set<int> distinct(choices.begin(), choices.end());
        EXPECT_EQ(choices.size(), 4u) << answer;
        EXPECT_EQ(distinct.size(), 4u) << answer;
        EXPECT_TRUE(distinct.count(answer)) << answer;
        for (int n : choices) EXPECT_TRUE(n >= 11 && n <= 98) << answer << ": " << n;
    }
}

}  // namespace
}  // namespace tt::test
