#include <string>

#include "EngineFixture.h"
#include "platform/automation/SceneDump.h"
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
        Frames(1);
    }
    Automation::Result Do(const std::string& line) { return automation->ExecuteLine(line); }
};

TEST_F(AutomationTest, TapsReachButtonsAndWorldSpritesByNameAndPath) {
    Run("tap CountButton");
    Run("tap Canvas/CountButton");
    Run("expect text CounterText \"Taps : 2\"");
    auto* controller = world().Find("Sandbox")->GetComponent<SandboxController>();
    Run("tap Star");
    EXPECT_EQ(controller->starTaps, 1);
    // The star sits left of centre; a tap far right of it misses.
    Run("tap-world 6 0");
    EXPECT_EQ(controller->starTaps, 1);
    Run("tap-world -3 0");
    EXPECT_EQ(controller->starTaps, 2);
}

TEST_F(AutomationTest, PressAndReleaseSplitAClick) {
    Run("press CountButton");
    Run("expect text CounterText \"Taps : 0\"");
    Run("release");
    Run("expect text CounterText \"Taps : 1\"");
    EXPECT_FALSE(Do("release").ok) << "nothing is held any more";
}

TEST_F(AutomationTest, ExpectationsReportWhatTheySaw) {
    struct Case {
        const char* line;
        bool ok;
        const char* mentions;
    };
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
        {"tap Nowhere", false, "no object named \"Nowhere\""},
    };
    for (const Case& c : cases) {
        auto r = Do(c.line);
        EXPECT_EQ(r.ok, c.ok) << c.line;
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << c.line << " -> " << r.error;
        if (!c.ok) {
            EXPECT_EQ(r.json.rfind("{\"ok\":false", 0), 0u) << r.json;
        }
    }
    Settings::SetInt("numstars0", 3);
    EXPECT_TRUE(Do("expect setting numstars0 3").ok);
}

TEST_F(AutomationTest, MalformedLinesAreErrorsNotCrashes) {
    const char* bad[] = {"wait", "wait soon", "wait -1", "tap", "drag A B", "drag A to B over x",
                         "tap-world 1", "key escape-ish", "swipe up", "expect", "expect text X", "fly away",
                         "expect text X \"unterminated", "expect speech", "expect speech a b"};
    for (const char* line : bad) {
        auto r = Do(line);
        EXPECT_FALSE(r.ok) << line;
        EXPECT_FALSE(r.error.empty()) << line;
    }
    EXPECT_TRUE(Do("   # a comment").ok);
    EXPECT_TRUE(Do("").ok);
}

TEST_F(AutomationTest, WaitAdvancesGameTimeAndDumpDescribesTheTree) {
    double before = GameTime::time();
    Run("wait 0.5");
    EXPECT_NEAR(GameTime::time() - before, 0.5, 1e-6);
    std::string dump = SceneDump::Json();
    for (const char* piece : {"\"scene\":\"sandbox\"", "\"speech\":\"\"", "\"path\":\"Canvas/CountButton\"",
                              "\"OnCountPressed\"", "\"interactable\":true", "\"sprite\":\"ui/star_full\"",
                              "\"text\":\"Taps : 0\"", "\"components\":[\"SpriteRenderer\",\"SceneTween\"]", "\"tween\":\"bump:scale\""})
        EXPECT_NE(dump.find(piece), std::string::npos) << piece;
}

TEST_F(AutomationTest, ReloadButtonRebuildsTheSceneAtTheEndOfTheFrame) {
    Run("tap CountButton");
    Run("tap ReloadButton");
    Run("expect text CounterText \"Taps : 0\"");
    Run("expect scene sandbox");
}

}  // namespace
}  // namespace tt::test
