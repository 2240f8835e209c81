/*
 * Exercises the game-over panel in two small scenes, one with an ad object and one without.
 * Showing the panel sets its title, score and stars at once; the rest runs on timers, with the
 * stars popping in, a spoken line after them and the buttons waking at 3.5 seconds. The tests
 * therefore check the same panel at several moments after it is shown.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/AdBannerController.h"
#include "app/GameOverPanel.h"
#include "app/GameOverScreenScript.h"
#include "app/ShellFixture.h"
#include "app/UiFactory.h"
#include "platform/automation/Invariants.h"
#include "services/ads/AdBannerView.h"
#include "platform/audio/Voice.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace tt::test {
namespace {

// Globals, because the scene builder and the button actions capture nothing. They outlive a test,
// so SetUp sets them back to 0.
int g_restarts = 0, g_backs = 0, g_nexts = 0;

// An activity scene in miniature: a canvas with the panel, its buttons counting their clicks.
void BuildActivity(bool withAds) {
    // Created before the panel, so a scene with ads has its ad object by the time the panel is
    // built.
    if (withAds) AdBannerController::CreateIfMissing();
    GameObject* panel = GameOverPanel::Build(UiFactory::Canvas());
    GameOverPanel::BindButtons(panel, Action::Free("restart", [] { ++g_restarts; }),
                               Action::Free("back", [] { ++g_backs; }), Action::Free("next", [] { ++g_nexts; }));
}

class GameOverScreenScriptTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        g_restarts = g_backs = g_nexts = 0;
        SceneManager::Register("gameovertest_ads", [] { BuildActivity(true); });
        SceneManager::Register("gameovertest_plain", [] { BuildActivity(false); });
    }
    GameOverScreenScript* Panel() {
        // FindAny also finds the panel while it is hidden, which it is until shown. Null means
        // that the scene has no panel.
        GameObject* go = world().FindAny(GameOverPanel::kName);
        return go ? go->GetComponent<GameOverScreenScript>() : nullptr;
    }
    int StarsShown() {
        int n = 0;
        // Counts the stars switched on, whatever their size, so the count is right even before
        // they have popped in.
        for (const Ref<GameObject>& s : Panel()->stars) n += s->activeSelf();
        return n;
    }
};

TEST_F(GameOverScreenScriptTest, HiddenUntilShownThenStarsAndScore) {
    Load("gameovertest_plain");
    ASSERT_NE(Panel(), nullptr);
    EXPECT_FALSE(Panel()->gameObject()->activeSelf());
    ASSERT_EQ(Panel()->stars.size(), 5u);

    // The stars shown are held to 0 to 5, so 9 shows 5 and -2 shows 0, while the score is printed
    // as given. Titles change at 2 and at 5 stars. One panel serves all the cases, so going from
    // five stars to none also checks that old stars are switched off.
    const struct {
        int stars, score, shown;
        const char* title;
    } cases[] = {{0, 0, 0, "Good try!"},  {3, 4, 3, "Well done!"}, {5, 12, 5, "Super!"}, {9, 9, 5, "Super!"},
                 {-2, 0, 0, "Good try!"}, {1, 1, 1, "Good try!"},  {2, 2, 2, "Well done!"}, {4, 4, 4, "Well done!"}};
    for (const auto& c : cases) {
        Panel()->ShowGameoverscreen(c.stars, c.score);
        EXPECT_TRUE(Panel()->gameObject()->activeSelf());
        EXPECT_EQ(StarsShown(), c.shown) << c.stars;
        EXPECT_EQ(Panel()->scoreText->text, "Score : " + std::to_string(c.score));
        EXPECT_EQ(Panel()->titleText->text, c.title) << c.stars;
        // An activity that hands the panel more than five stars has a fault the monkey reports.
        const auto broken = Invariants::Broken("gameovertest_plain");
        // The report quotes the number handed in, not the one shown: 9 is reported as 9 although
        // five stars are lit.
        const bool reported = std::find(broken.begin(), broken.end(), "a game-over panel shows 0 to 5 stars: it was given " +
                                                                           std::to_string(c.stars)) != broken.end();
        EXPECT_EQ(reported, c.stars < 0 || c.stars > 5) << c.stars;
    }
}

TEST_F(GameOverScreenScriptTest, StarsPopInToTheirFullSize) {
    Load("gameovertest_plain");
    Panel()->ShowGameoverscreen(2, 2);
    GameObject* first = Panel()->stars[0].get();
    // A star begins at no size and grows, so it is already active here but not yet visible.
    EXPECT_EQ(first->localScale().x, 0.0f);
    Wait(2.5);
    EXPECT_FLOAT_EQ(first->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Panel()->stars[1]->localScale().x, 1.0f);
}

TEST_F(GameOverScreenScriptTest, ButtonsAreInertForThreeAndAHalfSeconds) {
    Load("gameovertest_plain");
    Panel()->ShowGameoverscreen(2, 2);
    // The taps fall well before the buttons wake and must be lost, not kept for later.
    Wait(1);
    Run(std::string("tap ") + GameOverPanel::kRestartName);
    Run(std::string("tap ") + GameOverPanel::kBackName);
    Run(std::string("tap ") + GameOverPanel::kNextName);
    EXPECT_EQ(g_restarts + g_backs + g_nexts, 0);
    // Meanwhile each button shows it is about to wake: its fill has grown part of the way.
    ASSERT_EQ(Panel()->wakeFills.size(), 3u);
    for (const Ref<GameObject>& fill : Panel()->wakeFills) {
        EXPECT_TRUE(fill->activeSelf());
        // About 1.1 s of the 3.5 have passed, close to 0.31 of the way if the fill grows evenly.
        EXPECT_GT(fill->localScale().x, 0.2f);
        EXPECT_LT(fill->localScale().x, 0.5f);
    }
    Wait(2.3);  // the taps took 0.1 s: 3.4 s after showing
    EXPECT_FALSE(Panel()->restartButton->interactable);
    // Now about 3.6 s after showing, just past the moment of waking.
    Wait(0.2);
    for (const Ref<GameObject>& fill : Panel()->wakeFills) EXPECT_FALSE(fill->activeSelf()) << "awake: the fill goes";
    Run(std::string("tap ") + GameOverPanel::kRestartName);
    Run(std::string("tap ") + GameOverPanel::kBackName);
    Run(std::string("tap ") + GameOverPanel::kNextName);
    EXPECT_EQ(g_restarts, 1);
    EXPECT_EQ(g_backs, 1);
    EXPECT_EQ(g_nexts, 1);
}

TEST_F(GameOverScreenScriptTest, SaysTheStarsOnceTheLastHasLanded) {
    const struct {
        int stars;
        const char* line;
    } cases[] = {{4, "You got four stars!"}, {1, "You got one star!"}, {0, "Good try! Let's play again!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        // Silences the line of the case before, which could otherwise still be heard at the first
        // check.
        Voice::Stop();
        Load("gameovertest_plain");
        Panel()->ShowGameoverscreen(c.stars, c.stars);
        Wait(0.3);
        EXPECT_EQ(Voice::Speaking(), "");
        // Now 1.9 s after showing; the line for no stars must have started by then as well.
        Wait(1.6);
        EXPECT_EQ(Voice::Speaking(), c.line);
    }
}

TEST_F(GameOverScreenScriptTest, ShowsTheBannerWhenThereIsAnAdObject) {
    Load("gameovertest_ads");
    AdBannerController* ads = AdBannerController::Find();
    ASSERT_NE(ads, nullptr);
    ads->ShowBannerAd();
    // Hidden on purpose, so a visible banner at the end can only come from showing the panel.
    ads->HideBannerAd();  // as while an activity is being played
    Panel()->ShowGameoverscreen(1, 1);
    EXPECT_FALSE(ads->bannerView.value->IsHidden());
}

TEST_F(GameOverScreenScriptTest, WorksTheSameWithoutAnAdObject) {
    Load("gameovertest_plain");
    Panel()->ShowGameoverscreen(4, 4);
    Frames(2);
    EXPECT_EQ(AdBannerController::Find(), nullptr);
    // An empty queue shows that the panel asked the ad service for nothing.
    EXPECT_EQ(AdService::PendingEvents(), 0u);
    EXPECT_EQ(StarsShown(), 4);
    // Just past 3.5 s: the buttons wake on time without an ad object too.
    Wait(3.6);
    EXPECT_TRUE(Panel()->nextLevelButton->interactable);
}

}  // namespace
}  // namespace tt::test
