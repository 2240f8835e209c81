// Whole play-throughs from the menu, driven like a child: read the target on the board,
// count the balloons of each row, ride the lift to the row that matches and shoot.
#include <gtest/gtest.h>

#include <cmath>

#include "ArcheryFixture.h"
#include "app/GameOverPanel.h"
#include "platform/ui/Text.h"

namespace tt::test {
namespace {

// Plays a complete game from the menu through the on-screen buttons, choosing each shot from the
// board's text and the balloons left in the rows. AimAndShoot covers one round up to the moment
// the verdict appears, and WaitForNextArrow must follow before another round, because the old
// verdict would otherwise satisfy the next wait for one. A failed ASSERT in a helper leaves only
// that helper, so the test itself carries on.
class ArcheryPlayThroughTest : public ArcheryFixture {
protected:
    std::string TextOf(const std::string& name) {
        GameObject* go = world().FindAny(name);
        Text* t = go ? go->GetComponent<Text>() : nullptr;
        // A missing object or text reads as empty, which AimAndShoot takes as a reason to keep
        // waiting.
        return t ? t->text : "";
    }
    void Expect(const std::string& line) {
        auto r = automation->ExecuteLine(line);
        EXPECT_TRUE(r.ok) << line << ": " << r.error;
    }
    void OpenArcheryFromTheCarousel() {
        SceneManager::LoadNow("menuscreen");
        Frames(2);
        Run("tap PlayButton");
        Frames(2);
        ASSERT_EQ(SceneManager::activeSceneName(), "activityselectscreen");
        Run("tap PlayButton");
        Frames(2);
        ASSERT_EQ(SceneManager::activeSceneName(), "archery");
    }
    // Index of the row holding as many balloons as the board asks for; -1 if none or several.
    int MatchingRow(int target) {
        // With counts 3, 5, 3 a target of 5 gives row 1, while a target of 3 gives -1 because two
        // rows match. A row with no balloons left has no entry at all.
        int found = -1;
        for (auto [row, count] : BalloonsPerRow())
            if (count == target) {
                if (found >= 0) return -1;
                found = row;
            }
        return found;
    }
    void RideTo(float y) {
        GameObject* archer = world().FindAny("Archer");
        constexpr float kStep = 2.0f / 60;  // one frame of the lift
        // The lift moves about 0.033 a frame, so a tighter tolerance could be stepped over and
        // never met. An archer already this close needs no press.
        if (std::abs(archer->position().y - y) < kStep) return;
        Run(archer->position().y < y ? "press UpButton" : "press DownButton");
        ASSERT_TRUE(WaitUntil([&] { return std::abs(archer->position().y - y) < kStep; }, 4));
        Run("release");
    }
    void AimAndShoot() {
        // Both conditions matter: std::stoi throws on an empty text.
        ASSERT_TRUE(WaitUntil([&] { return Active("TargetText") && !TextOf("TargetText").empty(); }, 5));
        const int target = std::stoi(TextOf("TargetText"));
        const int row = MatchingRow(target);
        ASSERT_GE(row, 0) << "exactly one row holds " << target;
        RideTo(Generator()->BalloonRows[row]->position().y);
        // The ride can end before the bow is drawn, so the button may still be some seconds away.
        ASSERT_TRUE(WaitUntil([&] { return Active("ShootButton"); }, 10));
        Run("tap ShootButton");
        ASSERT_TRUE(WaitUntil([&] { return Active("InfoText"); }, 3));
    }
    void WaitForNextArrow() {
        ASSERT_TRUE(WaitUntil([&] { return !Active("InfoText"); }, 5));
    }
};

TEST_F(ArcheryPlayThroughTest, PerfectGameEndsWithFiveStarsAndTheCarouselCountsThem) {
    OpenArcheryFromTheCarousel();
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        AimAndShoot();
        Expect("expect text InfoText \"Correct\"");
        // No arrow follows the fifth round; the game-over panel comes instead.
        if (round < 4) WaitForNextArrow();
    }
    ASSERT_TRUE(WaitUntil([&] { return Active(GameOverPanel::kName); }, 4));
    Expect(std::string("expect text ") + GameOverPanel::kScoreName + " \"Score : 5\"");
    Expect("expect setting numstars0 5");
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Active("GameOverStar" + std::to_string(i)));
    EXPECT_TRUE(Active("KidJump"));

    // The panel's buttons do not respond as soon as it opens.
    Wait(3.6);
    Run(std::string("tap ") + GameOverPanel::kBackName);
    Frames(2);
    Expect("expect scene activityselectscreen");
    // The carousel must show the five stars just stored.
    Expect("expect text StarScoreText \"5/25\"");
    Expect("expect text LevelTitleText \"Balloon Pop\"");
}

}  // namespace
}  // namespace tt::test
