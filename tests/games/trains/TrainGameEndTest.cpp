// The end of a train game: the rating from the stars that have landed, the record by the
// common rule, the panel and its buttons, and the back key.
#include <gtest/gtest.h>

#include "TrainsFixture.h"
#include "app/AdBannerController.h"
#include "app/GameOverPanel.h"
#include "games/trains/CollectStarManagerScript.h"
#include "games/trains/CollectingStarScript.h"
#include "platform/ui/Text.h"
#include "services/ads/AdBannerView.h"

namespace tt::test {
namespace {

// Plays whole three-round games through the real scene and reads back what each leaves: star
// count, rating, stored record, panel and active scene. SetUp loads the scene, so `m` is valid
// from the start; a test that needs a second game calls LoadTrains again, which renews `m`.
// PlayGame is the common path: two clean rounds, a chosen number of wrong presses in the third,
// then the presses that end it. It must start from a freshly loaded scene, because it counts on
// exactly six landed stars before the third round goes on.
class TrainGameEndTest : public TrainsFixture {
protected:
    void SetUp() override {
        TrainsFixture::SetUp();
        ASSERT_NE(LoadTrains(), nullptr);
    }
    // Three rounds, every train set right; `wrongPresses` wrong go presses early in the last
    // round, when there are stars to lose.
    void PlayGame(int wrongPresses, const std::function<void()>& beforeLastPresses = {}) {
        PlayRoundRight();
        PlayRoundRight();
        ASSERT_TRUE(WaitForPlay());
        // Each right train earns one star, so two rounds give six. Waiting for the last one to
        // land keeps the arithmetic exact: a wrong press takes from a known six.
        ASSERT_TRUE(WaitUntil([&] { return m->numStarCollected == 6; }, 2));
        int wrong = 0;
        while (Wagons(wrong) == Target(wrong)) ++wrong;
        // Each press takes one star and leaves the train standing, so the same train can be
        // pressed again.
        for (int i = 0; i < wrongPresses; ++i) PressGo(wrong);
        SolveRound();
        // Runs with the last round solved but none of its stars launched, so a change to the stars
        // still affects all three flights.
        if (beforeLastPresses) beforeLastPresses();
        for (int i = 0; i < 3; ++i) PressGo(i);
        ASSERT_TRUE(WaitUntil([&] { return m->isGameOver; }, 6));
    }
    std::string PanelScore() { return world().FindAny(GameOverPanel::kScoreName)->GetComponent<Text>()->text; }
    int PanelStars() {
        int n = 0;
        for (int i = 0; i < 5; ++i) n += Active("GameOverStar" + std::to_string(i));
        return n;
    }
};

TEST_F(TrainGameEndTest, RatingTable) {
    // Indexed by stars collected, 0 to 9; nine is the most that three rounds of three trains can
    // give.
    const int stars[] = {0, 1, 1, 2, 3, 3, 4, 4, 5, 5};
    for (int s = 0; s <= 9; ++s) EXPECT_EQ(TrainCountManager::StarsForCollected(s), stars[s]) << s << " collected";
    EXPECT_EQ(TrainCountManager::StarsForCollected(12), 5);
}

TEST_F(TrainGameEndTest, WrongPressesRateByTheTableAndTheRecordFollowsTheCommonRule) {
    struct Case {
        int wrong;
        int stored;  // -1: no record yet
        int collected, stars, record;
    };
    // The collected count is 6 - wrong + 3. With 4 wrong presses that is 5, which rates 3 and
    // leaves a stored 4 alone; with 6 it is 3, which rates 2 and raises a stored 1 to 2.
    const Case cases[] = {
        {0, -1, 9, 5, 5}, {2, 4, 7, 4, 4}, {4, 4, 5, 3, 4}, {6, 1, 3, 2, 2}, {1, 5, 8, 5, 5},
    };
    for (const Case& c : cases) {
        // The cases share one key, so the record of the case before must go first. For -1 nothing
        // is stored, which also tests a first record.
        Settings::Reset();
        if (c.stored >= 0) Settings::SetInt("numstars1", c.stored);
        LoadTrains();
        PlayGame(c.wrong);
        SCOPED_TRACE(std::to_string(c.wrong) + " wrong presses, record " + std::to_string(c.stored));
        EXPECT_EQ(m->numStarCollected, c.collected);
        EXPECT_TRUE(Active(GameOverPanel::kName));
        EXPECT_EQ(PanelScore(), "Score : " + std::to_string(c.collected));
        EXPECT_EQ(PanelStars(), c.stars);
        EXPECT_EQ(Settings::GetInt("numstars1", -1), c.record);
        EXPECT_TRUE(Playing(m->GameCompleteSFX));
    }
}

TEST_F(TrainGameEndTest, StarsStillFlyingAtTheEndRaiseTheScoreButNotTheRating) {
    PlayGame(0, [&] {
        // A four-second flight keeps the last round's three stars in the air when the game ends.
        for (const auto& star : m->collectStarsManager->collectingStars) star->moveTweenTime = 4;
    });
    EXPECT_EQ(m->numStarCollected, 6);
    EXPECT_EQ(PanelScore(), "Score : 6");
    EXPECT_EQ(PanelStars(), 4);
    EXPECT_EQ(Settings::GetInt("numstars1", -1), 4);
    // The late stars bring the live score to 9, while the panel text and the record stay as they
    // were fixed at six stars, rated 4.
    ASSERT_TRUE(WaitUntil([&] { return m->numStarCollected == 9; }, 5));
    EXPECT_EQ(m->scoreText->text, "9");
    EXPECT_EQ(PanelScore(), "Score : 6");
    EXPECT_EQ(Settings::GetInt("numstars1", -1), 4);
}

TEST_F(TrainGameEndTest, BackKeyLeavesDuringPlayAndDoesNothingOnceThePanelIsOpen) {
    GameManager::Instance().SetPreviousScreen("activityselectscreen");
    Wait(1);
    Run("key back");
    EXPECT_EQ(SceneManager::activeSceneName(), "activityselectscreen");

    GameManager::Instance().SetPreviousScreen("activityselectscreen");
    // The first back press left the train scene, so it is loaded again and `m` renewed before the
    // second half.
    LoadTrains();
    PlayGame(0);
    Run("key back");
    Frames(2);
    EXPECT_EQ(SceneManager::activeSceneName(), "trains");
    EXPECT_TRUE(Active(GameOverPanel::kName));
}

TEST_F(TrainGameEndTest, RestartAndNextHideTheBannerAndStartAFreshGame) {
    for (const char* button : {GameOverPanel::kRestartName, GameOverPanel::kNextName}) {
        AdBannerController::CreateIfMissing();
        Frames(1);
        LoadTrains();
        AdBannerController* ads = AdBannerController::Find();
        ASSERT_NE(ads, nullptr);
        PlayGame(0);
        ASSERT_TRUE(ads->bannerView.value) << "the panel shows the banner";
        Wait(3.6);  // the panel's buttons wake up
        Run(std::string("tap ") + button);
        Frames(1);
        EXPECT_TRUE(ads->bannerView.value->IsHidden()) << button;
        EXPECT_EQ(SceneManager::activeSceneName(), "trains");
        // The button reloaded the scene, so `m` still refers to the finished game and must be
        // looked up again.
        m = world().FindObjectOfType<TrainCountManager>();
        EXPECT_EQ(m->currentRound, 0);
        EXPECT_EQ(m->numStarCollected, 0);
        EXPECT_FALSE(Active(GameOverPanel::kName));
    }
}

TEST_F(TrainGameEndTest, RestartWithoutAnAdObjectStillReloads) {
    PlayGame(0);
    // Called directly instead of through the button, so there is no wait for the panel's buttons
    // to wake.
    m->RestartScene();
    Frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "trains");
    EXPECT_EQ(world().FindObjectOfType<TrainCountManager>()->numStarCollected, 0);
}

}  // namespace
}  // namespace tt::test
