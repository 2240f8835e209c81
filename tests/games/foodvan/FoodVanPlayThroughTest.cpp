// A whole game from the menu, played like a child: wait for the van and tap it, pick a dish,
// read its price tag, tap coins and notes into the hand until it matches, hand it over, and
// go on to the next round; the pointing hand shows each step of the first round.
#include <gtest/gtest.h>

#include <cmath>

#include "FoodVanFixture.h"
#include "app/GameOverPanel.h"
#include "content/speech/SpokenLines.h"
#include "platform/audio/Voice.h"

namespace tt::test {
namespace {

// Plays one complete game through the user interface: from the menu to the carousel, into the food
// van, through four rounds without a wrong payment, and back to the carousel by the game over
// panel. The scene is entered by taps and not by LoadFoodVan, so LoadHandles fills the fixture's
// pointers once it is active. PlayRound repeats the same steps in each round and checks the
// pointing hand along the way.
class FoodVanPlayThroughTest : public FoodVanFixture {
protected:
    // Runs one automation line and reports a failure without stopping, so later steps still run
    // and show their own results.
    void Expect(const std::string& line) {
        auto r = automation->ExecuteLine(line);
        EXPECT_TRUE(r.ok) << line << ": " << r.error;
    }
    void OpenFromTheCarousel() {
        // Six stars are stored for other games beforehand; the five won here must bring the
        // carousel's total to 11.
        Settings::SetInt("numstars0", 5);
        Settings::SetInt("numstars1", 1);
        SceneManager::LoadNow("menuscreen");
        Frames(2);
        Run("tap PlayButton");
        Frames(2);
        for (int i = 0; i < 3; ++i) Run("tap NextButton");
        Expect("expect text LevelTitleText \"Food Van\"");
        Wait(1.3);
        Run("tap PlayButton");
        Frames(2);
        ASSERT_EQ(SceneManager::activeSceneName(), "foodvan");
        LoadHandles();
    }
    void LoadHandles() {
        m = world().FindObjectOfType<FoodGameManager>();
        items = world().FindObjectOfType<FoodItemManager>();
        wallet = world().FindObjectsOfType<WalletManager>(true).front();
        van = world().FindObjectOfType<FoodVanScript>();
        cam = world().FindObjectOfType<FoodCameraManager>();
        boy = world().FindObjectOfType<BoyScript>();
    }
    // Where the pointing hand's fingertip is, if it shows.
    GameObject* Hint() {
        // Two objects are involved: the picture tells whether the hand shows, while its
        // parent-level marker HintHand gives the position.
        GameObject* hand = world().FindAny("HintHandPicture");
        return hand && hand->activeInHierarchy() ? world().FindAny("HintHand") : nullptr;
    }
    void ExpectHintAt(const std::string& name) {
        Frames(1);  // the hand follows the game from its next frame on
        GameObject* hint = Hint();
        ASSERT_NE(hint, nullptr) << "a hand should point at " << name;
        const Vec3 at = world().FindAny(name)->position();
        // Only x and y count, and half a world unit of distance is allowed, since the hand need
        // not sit on the exact centre.
        EXPECT_LT(std::hypot(hint->position().x - at.x, hint->position().y - at.y), 0.5f) << name;
    }
    void PlayRound(int round) {
        const bool first = round == 0;
        // Rounds 0 to 3 buy dishes 2, 3, 0 and 1, so each dish is bought once in a game.
        const int dish = (round + 2) % 4;
        WaitForDishes();
        // The hand suggests dish 0 although dish 2 will be tapped; after that it must follow the
        // child's own choice to that dish's button.
        if (first) ExpectHintAt("Dish0");
        Run("tap Dish" + std::to_string(dish));
        const int price = Price(dish);
        EXPECT_EQ(Voice::Speaking(), "That costs " + SpokenLines::NumberWords(price) + ".");
        if (first) ExpectHintAt("SelectButton" + std::to_string(dish));
        Run("tap SelectButton" + std::to_string(dish));
        ASSERT_TRUE(WaitUntil([&] { return !Tweens::IsTweening(items->wallet.get()); }, 3));
        if (first) ExpectHintAt(wallet->walletCurrencies[0]->name);
        PutInHand(price);
        EXPECT_EQ(Voice::Speaking(), SpokenLines::NumberWords(price)) << "the hand's total is said";
        if (first) ExpectHintAt("ConfirmButton");
        if (!first) {
            EXPECT_EQ(Hint(), nullptr) << "the hand helps in the first round only";
        }
        Run("tap ConfirmButton");
        Expect("expect active CorrectSymbol");
        Wait(1);
        if (first) ExpectHintAt("NextRoundButton");
        // In the last round this same tap opens the game over panel.
        Run("tap NextRoundButton");
    }
};

TEST_F(FoodVanPlayThroughTest, APerfectGameEndsWithFiveStarsAndTheCarouselCountsThem) {
    OpenFromTheCarousel();
    ASSERT_TRUE(WaitUntil([&] { return !van->isMoving; }, 5));
    ExpectHintAt("FoodVan");
    Run("tap FoodVan");
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        PlayRound(round);
        // A failed ASSERT inside PlayRound returns only from that helper, so the test has to stop
        // itself here.
        if (HasFatalFailure()) return;
    }
    Expect("expect active GameOverPanel");
    Expect(std::string("expect text ") + GameOverPanel::kScoreName + " \"Score : 5\"");
    Expect("expect setting numstars3 5");
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Active("GameOverStar" + std::to_string(i)));

    // The panel's buttons do not react straight away, so Back is tapped only after this wait.
    Wait(3.6);
    Run(std::string("tap ") + GameOverPanel::kBackName);
    Frames(2);
    Expect("expect scene activityselectscreen");
    Expect("expect text LevelTitleText \"Food Van\"");
    // 5 + 1 stored before the game, plus the 5 just won.
    Expect("expect text StarScoreText \"11/25\"");
}

}  // namespace
}  // namespace tt::test
