// Whole games from the carousel, played like a child: watch the hero, and tap when an apple
// he cannot reach on foot is a little ahead; when the door appears, let him run to it; then
// press the continue button.
#include <gtest/gtest.h>

#include <cmath>

#include "AppleJumpFixture.h"
#include "app/GameOverPanel.h"
#include "games/applejump/AppleJumpLevels.h"
#include "platform/system/Settings.h"
#include "platform/ui/Text.h"

namespace tt::test {
namespace {

class AppleJumpPlayThroughTest : public AppleJumpFixture {
protected:
    void Expect(const std::string& line) {
        auto r = automation->ExecuteLine(line);
        EXPECT_TRUE(r.ok) << line << ": " << r.error;
    }
    void OpenFromTheCarousel() {
        SceneManager::LoadNow("menuscreen");
        Frames(2);
        Run("tap PlayButton");
        Frames(2);
        ASSERT_EQ(SceneManager::activeSceneName(), "activityselectscreen");
        for (int i = 0; i < 4; ++i) Run("tap NextButton");
        Expect("expect text LevelTitleText \"Apple Jump\"");
        Wait(1.5);
        Run("tap PlayButton");
        Frames(2);
        ASSERT_EQ(SceneManager::activeSceneName(), "applejump");
    }

    // An apple still hanging there, as a child sees it: whole and not yet shrinking.
    static bool Waiting(const GameObject* apple) {
        return apple->activeInHierarchy() && std::abs(apple->localScale().x - 1) < 1e-4f;
    }
    static bool OnALedge(const GameObject* apple) {
        const float y = apple->position().y;
        return std::abs(y - AppleJumpLevels::kOnLowLedge) < 0.01f || std::abs(y - AppleJumpLevels::kOnHighLedge) < 0.01f;
    }
    // Whether this apple is worth a jump now: above the hero's reach on foot, within a
    // jump's height, and a little ahead. Apples on a ledge need a longer run-up. The apple
    // by the hedge is left for the way back, or, with `twice`, for last.
    bool WorthAJump(const GameObject* apple, bool twice) {
        const PlatformerPlayerScript* hero = Hero();
        const Vec3 at = hero->gameObject()->position();
        const float dir = hero->velocity.x > 0 ? 1.f : -1.f;
        const float ahead = (apple->position().x - at.x) * dir;
        const float up = apple->position().y - at.y;
        if (up < 0.8f || up > 3.3f) return false;
        if (apple->position().x > AppleJumpLevels::kRightWall - 2 && (twice || dir > 0)) return false;
        return OnALedge(apple) ? ahead > 1.8f && ahead < 3.0f : ahead > 0.3f && ahead < 1.5f;
    }
    bool WantsToJump(bool twice) {
        for (GameObject* apple : ShownApples(Manager()->currentLevel))
            if (Waiting(apple) && WorthAJump(apple, twice)) return true;
        return false;
    }
    // Jumping into the apple by the hedge just before reaching the hedge brings the hero
    // back through it before it has shrunk away.
    bool AtTheHedgeApple() {
        const float x = Hero()->gameObject()->position().x;
        return Hero()->velocity.x > 0 && x > 22.82f && x < 22.92f;
    }
    std::string Left() {
        std::string out;
        for (GameObject* a : ShownApples(Manager()->currentLevel))
            if (Waiting(a)) out += " " + a->name;
        return out;
    }
    // Plays the current level to its door, without ever catching an apple twice; or, with
    // `twice`, catching every apple and the last one, by the hedge, twice.
    void PlayLevel(bool twice) {
        AppleJumpGameManager* m = Manager();
        const int level = m->currentLevel;
        ASSERT_TRUE(WaitUntil([&] {
            if (Active("NextLevelButton") || m->isGameOver) return true;
            if (Hero()->isJumping || !Active("Hero")) return false;
            bool jump;
            if (twice && m->numApplesCollected == m->numApplesToCollect - 1)
                jump = AtTheHedgeApple();
            else
                jump = (twice || !Active("Door")) && WantsToJump(twice);
            if (jump) TapScreen();
            return false;
        }, 120)) << "level " << level << " never reached its door; left:" << Left();
    }
};

TEST_F(AppleJumpPlayThroughTest, ExactCountsInEveryLevelKeepAllFiveStars) {
    Settings::SetInt("numstars0", 5);
    Settings::SetInt("numstars1", 5);
    OpenFromTheCarousel();
    AppleJumpGameManager* m = Manager();
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_EQ(m->currentLevel, level);
        EXPECT_EQ(Object("TitleText")->GetComponent<Text>()->text,
                  "Collect " + std::to_string(m->numApplesToCollect) + " Candies !");
        PlayLevel(false);
        EXPECT_EQ(m->numApplesCollected, m->numApplesToCollect);
        if (level < 2) {
            Run("tap NextLevelButton");
            Frames(1);
        }
    }
    ASSERT_TRUE(m->isGameOver);
    EXPECT_TRUE(Active(GameOverPanel::kName));
    Expect(std::string("expect text ") + GameOverPanel::kScoreName + " \"Score : 5\"");
    Expect("expect setting numstars4 5");
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Active("GameOverStar" + std::to_string(i)));

    Wait(3.6);
    Run(std::string("tap ") + GameOverPanel::kBackName);
    Frames(2);
    Expect("expect scene activityselectscreen");
    Expect("expect text LevelTitleText \"Apple Jump\"");
    Expect("expect text StarScoreText \"15/25\"");
}

TEST_F(AppleJumpPlayThroughTest, AnAppleTouchedTwiceInEveryLevelLeavesTwoStarsAndTheRecordAlone) {
    Settings::SetInt("numstars0", 5);
    Settings::SetInt("numstars1", 1);
    Settings::SetInt("numstars4", 4);
    OpenFromTheCarousel();
    AppleJumpGameManager* m = Manager();
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        PlayLevel(true);
        EXPECT_GT(m->numApplesCollected, m->numApplesToCollect);
        if (level < 2) Run("tap NextLevelButton");
    }
    ASSERT_TRUE(m->isGameOver);
    EXPECT_EQ(m->numStarCollected, 2);
    Expect(std::string("expect text ") + GameOverPanel::kScoreName + " \"Score : 2\"");
    Expect("expect setting numstars4 4");
}

}  // namespace
}  // namespace tt::test
