/*
 * Drives the sandbox scene with one-line text commands and checks both what the game did and what
 * the command answered. The fixture loads the scene anew for each test, so counters start from
 * zero. Commands meant to succeed go through Run, while Do hands back the Result, whose ok, error
 * and json show how a command failed. Opened links are reached through static calls rather than
 * the scene, so the test that opens one resets them itself.
 */
#include <cmath>
#include <string>

#include "EngineFixture.h"
#include "platform/automation/SceneDump.h"
#include "platform/system/ExternalLinks.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/dev/SandboxController.h"
#include "scenes/dev/SandboxScene.h"

namespace tt::test {
namespace {

class AutomationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneManager::Register("sandbox", SandboxScene::Build);
        SceneManager::LoadNow("sandbox");
        // Loading only wakes the objects; Start waits for the next frame, so one runs before the
        // first command.
        Frames(1);
    }
    // Returns the result without judging it, so a test can expect a failure and read its message.
    Automation::Result Do(const std::string& line) { return automation->ExecuteLine(line); }
};

TEST_F(AutomationTest, TapsReachButtonsAndWorldSpritesByNameAndPath) {
    Run("tap CountButton");
    Run("tap Canvas/CountButton");
    // One tap went by bare name and one by path; a count of 2 shows that both reached the same
    // button.
    Run("expect text CounterText \"Taps : 2\"");
    auto* controller = world().Find("Sandbox")->GetComponent<SandboxController>();
    Run("tap Star");
    EXPECT_EQ(controller->starTaps, 1);
    // The star sits left of centre; a tap far right of it misses.
    Run("tap-world 6 0");
    EXPECT_EQ(controller->starTaps, 1);
    // World x = -3 lands on the star, so the count goes from 1 to 2, where x = 6 had left it at 1.
    Run("tap-world -3 0");
    EXPECT_EQ(controller->starTaps, 2);
}

TEST_F(AutomationTest, PressAndReleaseSplitAClick) {
    Run("press CountButton");
    // A press alone does not count: the click completes on release, which is what lets a script
    // look at the state in between.
    Run("expect text CounterText \"Taps : 0\"");
    Run("release");
    Run("expect text CounterText \"Taps : 1\"");
    EXPECT_FALSE(Do("release").ok) << "nothing is held any more";
}

TEST_F(AutomationTest, ExpectationsReportWhatTheySaw) {
    // Links opened by an earlier test would break the rows that expect none, so the record is
    // emptied first and again at the end.
    ExternalLinks::ResetForTests();
    struct Case {
        const char* line;
        bool ok;
        // A part of the error text that must appear; the rest of the wording is free to change.
        const char* mentions;
    };
    // A missing object passes "expect inactive" but fails "expect active", with "no such object"
    // rather than "saw active" or the like.
    const Case cases[] = {
        {"expect scene sandbox", true, ""},
        {"expect scene menuscreen", false, "saw \"sandbox\""},
        {"expect active Star", true, ""},
        {"expect inactive Star", false, "saw active"},
        {"expect inactive NoSuchThing", true, ""},
        {"expect active NoSuchThing", false, "no such object"},
        {"expect text CounterText \"Taps : 9\"", false, "saw \"Taps : 0\""},
        {"expect text Star \"x\"", false, "shows no text"},
        {"expect setting numstars0 0", false, "(unset)"},
        {"expect speech \"\"", true, ""},
        {"expect speech \"Hello\"", false, "heard \"\""},
        {"expect link \"\"", true, ""},
        {"expect link \"https://a.example/\"", false, "saw \"\""},
        {"tap Nowhere", false, "no object named \"Nowhere\""},
    };
    for (const Case& c : cases) {
        auto r = Do(c.line);
        EXPECT_EQ(r.ok, c.ok) << c.line;
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << c.line << " -> " << r.error;
        if (!c.ok) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test.
            EXPECT_EQ(r.json.rfind("{\"ok\":false", 0), 0u) << r.json;
        }
    }
    // The table saw this setting as unset; once it is stored, the same kind of expectation has to
    // pass.
    Settings::SetInt("numstars0", 3);
    EXPECT_TRUE(Do("expect setting numstars0 3").ok);
    ExternalLinks::Open("https://a.example/");
    EXPECT_TRUE(Do("expect link \"https://a.example/\"").ok);
    ExternalLinks::ResetForTests();
}

TEST_F(AutomationTest, MalformedLinesAreErrorsNotCrashes) {
    // Covers missing and surplus arguments, bad numbers, unknown words and an unclosed quote; each
    // must fail with a message.
    const char* bad[] = {"wait", "wait soon", "wait -1", "tap", "drag A B", "drag A to B over x",
                         "tap-world 1", "key escape-ish", "swipe up", "expect", "expect text X", "fly away",
                         "expect text X \"unterminated", "expect speech", "expect speech a b", "expect link"};
    for (const char* line : bad) {
        auto r = Do(line);
        EXPECT_FALSE(r.ok) << line;
        EXPECT_FALSE(r.error.empty()) << line;
    }
    // The answer names the bad line's bytes without breaking its JSON.
    EXPECT_EQ(Do("tap \xc3\x28").json,
              "{\"ok\":false,\"error\":\"no object named \\\"\\ufffd(\\\" in scene \\\"sandbox\\\"\"}");
    // Lines without a command succeed, and a comment may be indented.
    EXPECT_TRUE(Do("   # a comment").ok);
    EXPECT_TRUE(Do("").ok);
}

TEST_F(AutomationTest, WaitsAndDragsAreBoundedToAnHourOfGameTime) {
    struct Case {
        const char* line;
        const char* error;  // empty: accepted
    };
    // Both ends of the range are included: 3600 passes and 3600.5 does not. A nan or inf is
    // refused as not being a number, with a different message from a number out of range.
    const Case cases[] = {
        {"wait 3600", ""},
        {"wait 0", ""},
        {"drag A to B over 3600", ""},
        {"wait 3600.5", "wait needs 0 to 3600 seconds, got \"3600.5\""},
        {"wait 1e9", "wait needs 0 to 3600 seconds"},
        {"wait 1e19", "wait needs 0 to 3600 seconds"},
        {"wait -0.5", "wait needs 0 to 3600 seconds"},
        {"wait nan", "expected a number of seconds, got \"nan\""},
        {"wait inf", "expected a number of seconds, got \"inf\""},
        {"drag A to B over 1e19", "drag needs 0 to 3600 seconds"},
        {"drag A to B over -1", "drag needs 0 to 3600 seconds"},
        {"drag A to B over -nan", "expected a number of seconds"},
    };
    for (const Case& c : cases) {
        std::string error;
        // Parsing runs nothing, so an hour-long wait costs no frames here and A and B need not
        // exist in the scene.
        auto parsed = ScriptCommand::Parse(c.line, error);
        EXPECT_EQ(parsed.has_value(), !*c.error) << c.line;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.line << " -> " << error;
    }
    // Called directly, a span that is no span advances nothing.
    const double before = GameTime::time();
    // These calls go round the parser, which refuses such values, so Wait has to cope with them
    // itself.
    automation->Wait(std::nan(""));
    automation->Wait(-5);
    EXPECT_EQ(GameTime::time(), before);
}

TEST_F(AutomationTest, WaitAdvancesGameTimeAndDumpDescribesTheTree) {
    double before = GameTime::time();
    Run("wait 0.5");
    // Measured as a difference because SetUp has already run a frame.
    EXPECT_NEAR(GameTime::time() - before, 0.5, 1e-6);
    std::string dump = SceneDump::Json();
    for (const char* piece : {"\"scene\":\"sandbox\"", "\"speech\":\"\"", "\"path\":\"Canvas/CountButton\"",
                              "\"OnCountPressed\"", "\"interactable\":true", "\"sprite\":\"ui/star_full\"",
                              "\"text\":\"Taps : 0\"", "\"components\":[\"SpriteRenderer\",\"SceneTween\"]", "\"tween\":\"bump:scale\""})
        EXPECT_NE(dump.find(piece), std::string::npos) << piece;
}

// Pressing the start of a drag may remove its destination (a pop, a scene change); the drag
// then ends where the finger is instead of aiming at an object that is gone.
TEST_F(AutomationTest, ADragWhoseDestinationGoesOnPressEndsWhereTheFingerIs) {
    GameObject* canvas = world().Find("Canvas");
    // Makes a 120 by 120 box anchored to the middle of its parent. At x = 300 and x = -300 the two
    // boxes are far apart, so pressing one cannot touch the other.
    auto box = [&](const char* name, float x) {
        GameObject* go = world().Create(name, canvas);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchor({0.5f, 0.5f});
        rt->anchoredPosition = {x, -250};
        rt->sizeDelta = {120, 120};
        return go;
    };
    box("Goal", 300);
    Button* source = box("Source", -300)->AddComponent<Button>();
    // Destroy takes effect at the end of the frame, so the goal disappears after the press while
    // the 0.2 second drag is still under way.
    source->onPress.push_back(Action::Free("RemoveGoal", [this] { world().Destroy(world().Find("Goal")); }));
    auto r = Do("drag Source to Goal over 0.2");
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(world().Find("Goal"), nullptr);
}

TEST_F(AutomationTest, ReloadButtonRebuildsTheSceneAtTheEndOfTheFrame) {
    Run("tap CountButton");
    Run("tap ReloadButton");
    // The first tap had raised the counter to 1, so reading 0 again shows that the scene was
    // rebuilt.
    Run("expect text CounterText \"Taps : 0\"");
    Run("expect scene sandbox");
}

}  // namespace
}  // namespace tt::test
