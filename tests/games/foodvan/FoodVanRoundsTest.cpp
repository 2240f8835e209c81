// Round rules of the food van: what each round asks and offers, judging a payment, wrong
// tries, the next round, the rating with its record, and the way in and out of the scene.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "FoodVanFixture.h"
#include "app/AdBannerController.h"
#include "app/GameOverPanel.h"
#include "app/GameOverScreenScript.h"
#include "platform/audio/Voice.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "services/ads/AdBannerView.h"
#include "platform/ui/Text.h"

namespace tt::test {
namespace {

// Tests the rules of a food van game against a table with the price range and money of each round,
// then the verdict on a payment, the star rating and the scene's exits. Where taps matter, a test
// goes through zooming, choosing and paying; elsewhere it sets the round or the count of wrong
// tries directly and calls the manager. A test that needs another starting state loads the scene
// again, which also renews the fixture's pointers. The rest covers the van's tap, the camera zoom
// and the boy's faces and walk.
struct RoundCase {
    int round;
    int minPrice, maxPrice;
    std::array<int, 7> pieces;  // by wallet slot: 1, 2, 5, 10, 20, 50, 100
};
// The money of a round adds up to more than its highest price. Round 0 offers 4 + 4 + 15 + 30 + 40
// = 93 for prices up to 40; round 3 offers 397 for prices up to 375.
const RoundCase kRounds[] = {{0, 10, 40, {4, 2, 3, 3, 2, 0, 0}},
                             {1, 25, 85, {3, 2, 2, 2, 1, 1, 0}},
                             {2, 45, 125, {3, 2, 2, 2, 1, 2, 0}},
                             {3, 95, 375, {3, 2, 2, 2, 3, 2, 2}}};

class FoodVanRoundsTest : public FoodVanFixture {
protected:
    // The scene starts at round 0 here. Tests that need a later round load it again and change the
    // manager before its first frame.
    void SetUp() override {
        FoodVanFixture::SetUp();
        ASSERT_NE(LoadFoodVan(), nullptr);
    }
    // The words in the dialog are a picture, so the sprite's name stands for the text.
    std::string RightText() { return m->dialogBoxTextRight->sprite; }
    std::string Face() { return boy->boyHeadSpr->sprite; }
};

TEST_F(FoodVanRoundsTest, EachRoundDrawsItsPricesAndOffersItsMoney) {
    std::vector<RoundCase> cases(std::begin(kRounds), std::end(kRounds));
    // Round numbers below 0 or above 3 fall back to prices from 10 to 80 and offer no money at
    // all.
    for (int outside : {-1, 4, 9}) cases.push_back({outside, 10, 80, {0, 0, 0, 0, 0, 0, 0}});
    for (const RoundCase& c : cases) {
        SCOPED_TRACE("round " + std::to_string(c.round));
        m->currentRound = c.round;
        // Prices are random, so one draw could fall inside the range by luck; fifty draws give 200
        // prices per round.
        for (int draw = 0; draw < 50; ++draw) {
            m->GenerateRandomPrices();
            for (int i = 0; i < 4; ++i) {
                EXPECT_GE(Price(i), c.minPrice);
                EXPECT_LE(Price(i), c.maxPrice);
            }
        }
        const std::vector<int> pieces(c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(m->availableCurrencies, pieces);
        EXPECT_EQ(wallet->availableCurrencies, pieces);
        // A slot with no pieces must be hidden, so the child is not offered money that is not
        // there.
        for (int slot = 0; slot < 7; ++slot)
            EXPECT_EQ(wallet->walletCurrencies[slot]->activeSelf(), pieces[slot] > 0) << "slot " << slot;
    }
}

TEST_F(FoodVanRoundsTest, EveryPriceOfARoundCanBePaidExactlyWithThatRoundsMoney) {
    EXPECT_EQ(wallet->CurrencyValues, (std::vector<int>{1, 2, 5, 10, 20, 50, 100}));
    for (const RoundCase& c : kRounds) {
        m->currentRound = c.round;
        // PiecesFor searches what the wallet currently offers, so the round's money has to be
        // handed out before the prices are tried.
        m->GenerateRandomPrices();
        int all = 0;
        for (int slot = 0; slot < 7; ++slot) all += c.pieces[slot] * wallet->CurrencyValues[slot];
        EXPECT_LT(all, 1000) << "the hand's three digits show any total of round " << c.round;
        // Goes through the whole range instead of the four drawn prices, so the result does not
        // depend on chance.
        for (int price = c.minPrice; price <= c.maxPrice; ++price)
            EXPECT_FALSE(PiecesFor(price).empty()) << "round " << c.round << " price " << price;
    }
}

TEST_F(FoodVanRoundsTest, OnlyTheExactAmountIsRightAndOneUnitEitherWayIsWrongAlike) {
    struct Case {
        int over;
        bool right;
        const char* said;  // the verdict, after the number words
    };
    // Too much and too little differ only in the spoken line; the face, symbol, sound and count of
    // tries must be the same for both.
    for (Case c : {Case{0, true, "is just right!"}, Case{1, false, "That is one too much. Try again!"},
                   Case{-1, false, "We need one more. Try again!"}}) {
        SCOPED_TRACE("paid " + std::to_string(c.over) + " over the price");
        LoadFoodVan();
        ReachPaying(0);
        const int price = Price(0);
        // Prices in round 0 run from 10 to 40, so amounts from 9 to 41 are needed. Both ends can
        // be made: 5 + 2 + 2 and 20 + 20 + 1.
        PutInHand(price + c.over);
        Run("tap ConfirmButton");
        EXPECT_TRUE(Log::Contains(c.right ? "Correct Price" : "Wrong Price"));
        EXPECT_EQ(m->numWrongTries, c.right ? 0 : 1);
        EXPECT_EQ(Active("CorrectSymbol"), c.right);
        EXPECT_EQ(Active("WrongSymbol"), !c.right);
        EXPECT_EQ(Active("NextRoundButton"), c.right);
        EXPECT_EQ(Active("ConfirmButton"), !c.right);
        EXPECT_EQ(Active("MoneyDisplay"), !c.right);
        EXPECT_EQ(RightText(), c.right ? m->thankYouText : m->payMoneyText);
        EXPECT_EQ(Face(), c.right ? boy->boyheadSmile : boy->boyheadOmg);
        EXPECT_EQ(EffectsOf(c.right ? "correct" : "wrong"), 1);
        // Only part of the line is compared, because a right payment is announced with the number
        // words in front.
        EXPECT_NE(Voice::Speaking().find(c.said), std::string::npos) << Voice::Speaking();
        EXPECT_EQ(wallet->GetAddedCurrency(), price + c.over) << "the money stays in the hand";
        // One wait serves both checks below: by then the cross has gone and a wallet that was sent
        // away has slid down.
        Wait(1.6);
        EXPECT_EQ(Active("WrongSymbol"), false) << "the cross goes again after a moment";
        const float walletY = items->wallet->localPosition().y;
        EXPECT_EQ(walletY < -4.4f, c.right) << "a right payment sends the wallet away";
    }
}

TEST_F(FoodVanRoundsTest, EveryWrongConfirmationCountsUntilTheChildPutsItRight) {
    ReachPaying(1);
    const int price = Price(1);
    // The lowest price in this round is 10, so at least 7 is left to put in the hand.
    PutInHand(price - 3);
    Run("tap ConfirmButton");
    EXPECT_NE(Voice::Speaking().find("We need three more"), std::string::npos) << Voice::Speaking();
    // Confirming the same unchanged amount again counts as another wrong try.
    Run("tap ConfirmButton");
    EXPECT_EQ(m->numWrongTries, 2);
    // PutInHand expects the hand to end up with exactly the amount it is given, so the hand has to
    // be empty first.
    wallet->ResetWallet();
    PutInHand(price);
    Run("tap ConfirmButton");
    // A right payment neither adds to the count nor clears it; the earlier tries still matter for
    // the rating.
    EXPECT_EQ(m->numWrongTries, 2);
    EXPECT_TRUE(Active("NextRoundButton"));
}

TEST_F(FoodVanRoundsTest, TheWalletTakesNoMoreMoneyOnceThePaymentIsRight) {
    ReachPaying(2);
    Pay(Price(2));
    ASSERT_TRUE(Active("NextRoundButton"));
    // The wallet is still sliding away: a quick tap on a piece must not change what was paid.
    Run("tap Coin1");
    EXPECT_EQ(wallet->GetAddedCurrency(), Price(2));
    EXPECT_FALSE(Active("ConfirmButton"));
    EXPECT_EQ(m->numWrongTries, 0);
}

TEST_F(FoodVanRoundsTest, TheNextRoundBringsDearerPricesNewMoneyAndAnEmptyHand) {
    ReachPaying(0);
    Pay(Price(0));
    Run("tap NextRoundButton");
    EXPECT_EQ(m->currentRound, 1);
    EXPECT_EQ(EffectsOf("click"), 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(Price(i), 25);
        EXPECT_LE(Price(i), 85);
    }
    // These are the pieces of round 1 from the table above, written out so that the test also
    // fixes the step from one round to the next.
    EXPECT_EQ(wallet->availableCurrencies, (std::vector<int>{3, 2, 2, 2, 1, 1, 0}));
    EXPECT_EQ(wallet->GetAddedCurrency(), 0);
    EXPECT_EQ(wallet->priceDisplay->Value(), 0);
    EXPECT_FALSE(Active("NextRoundButton"));
    EXPECT_FALSE(Active("CorrectSymbol"));
    EXPECT_TRUE(Active("LeftDialog"));
    EXPECT_FALSE(Active("RightDialog"));
    // The right dialog showed the thanks a moment ago; it must ask for money again before it next
    // appears.
    EXPECT_EQ(RightText(), m->payMoneyText);
    EXPECT_EQ(Voice::Speaking(), "What would you like? Tap a dish.");
    // The pieces in the hand leave the world only with the next frame.
    Frames(1);
    EXPECT_EQ(world().FindAny("Coin1InHand"), nullptr) << "last round's money has gone";
    // The boy needs this time to walk back to his first place.
    Wait(1.3);
    EXPECT_EQ(Face(), boy->boyheadSmile);
    EXPECT_EQ(boy->boyBody->position(), boy->boyPos1Ref->position());
}

TEST_F(FoodVanRoundsTest, WrongTriesRateTheGameAndTheBetterRecordIsKept) {
    struct Case {
        int wrongTries;
        int stars;
        int stored;  // "numstars3" before the game
        int record;  // and after
    };
    // The cases sit on the edges of the bands: 0 wrong tries give five stars, 1 to 2 four, 3 to 5
    // three, 6 to 8 two, and 9 or more one. The record is the larger of the old and new values, so
    // four stars leave a stored 5 alone while two stars replace a stored 1.
    for (Case c : {Case{0, 5, 0, 5}, Case{1, 4, 4, 4}, Case{2, 4, 5, 5}, Case{3, 3, 0, 3}, Case{5, 3, 3, 3},
                   Case{6, 2, 1, 2}, Case{8, 2, 4, 4}, Case{9, 1, 0, 1}, Case{40, 1, 2, 2}}) {
        SCOPED_TRACE(std::to_string(c.wrongTries) + " wrong tries");
        Settings::SetInt("numstars3", c.stored);
        // Round 3 is the last one, so the next button leads to the rating instead of another
        // round.
        LoadFoodVan([](FoodGameManager* g) { g->currentRound = 3; });
        m->numWrongTries = c.wrongTries;
        // Counted beforehand, so that only the chime of this game over is measured.
        const int chimes = EffectsOf("game_complete");
        m->OnNextButtonClicked();
        EXPECT_TRUE(Log::Contains("Show Game Over"));
        EXPECT_TRUE(Active(GameOverPanel::kName));
        GameOverScreenScript* panel = m->gameoverPanel.get();
        EXPECT_EQ(panel->scoreText->text, "Score : " + std::to_string(c.stars)) << "the score is the stars";
        for (int i = 0; i < 5; ++i) EXPECT_EQ(panel->stars[i]->activeSelf(), i < c.stars);
        // The default of -1 cannot be mistaken for a star count if nothing was stored.
        EXPECT_EQ(Settings::GetInt("numstars3", -1), c.record);
        EXPECT_EQ(EffectsOf("game_complete"), chimes + 1);
    }
}

TEST_F(FoodVanRoundsTest, AGameStartingAtRoundThreeIsOneDearRound) {
    LoadFoodVan([](FoodGameManager* g) { g->currentRound = 3; });
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(Price(i), 95);
        EXPECT_LE(Price(i), 375);
    }
    EXPECT_EQ(wallet->availableCurrencies, (std::vector<int>{3, 2, 2, 2, 3, 2, 2}));
    ReachPaying(3);
    Pay(Price(3));
    Run("tap NextRoundButton");
    EXPECT_TRUE(Active(GameOverPanel::kName));
    // The single round was paid right at the first try, so it earns the full five stars.
    EXPECT_EQ(Settings::GetInt("numstars3", -1), 5);
}

TEST_F(FoodVanRoundsTest, TheVanTakesATapOnlyOnceItHasArrived) {
    // The van is still driving in at this point, so the first tap must change nothing and leave
    // its light on.
    Wait(1.5);
    Run("tap FoodVan");
    EXPECT_FALSE(van->isZoomedIn);
    EXPECT_FALSE(cam->isZooming);
    EXPECT_TRUE(Active("VanLight1"));
    ASSERT_TRUE(WaitUntil([&] { return !van->isMoving; }, 2));
    EXPECT_EQ(Voice::Speaking(), "Here comes the food van! Tap it!");
    Run("tap FoodVan");
    EXPECT_TRUE(van->isZoomedIn);
    EXPECT_TRUE(cam->isZooming);
    EXPECT_FALSE(Active("VanLight1"));
    EXPECT_FALSE(Active("VanLight2"));
    // The first zoom has ended by now; a tap that started another would set isZooming again.
    Wait(1.2);
    Run("tap FoodVan");
    EXPECT_FALSE(cam->isZooming) << "one zoom for the whole game";
}

TEST_F(FoodVanRoundsTest, TheZoomEndsOnTheMarkerWhateverTheFrameTimes) {
    // A steady 60 and 15 frames per second, then an uneven mix with steps from 1.1 to 200
    // milliseconds, where a zoom that only adds up steps could stop short or run past the marker.
    const std::vector<std::vector<double>> rhythms{{1.0 / 60}, {1.0 / 15}, {0.05, 0.0011, 1.0 / 15, 0.013, 0.2, 0.031}};
    for (const std::vector<double>& rhythm : rhythms) {
        LoadFoodVan();
        ASSERT_TRUE(WaitUntil([&] { return !van->isMoving; }, 5));
        Camera* camera = Camera::main();
        const Vec3 start = camera->gameObject()->position();
        cam->ZoomInOnVan();
        float lastSize = camera->orthographicSize;
        int frames = 0;
        // The limit keeps a zoom that never ends from hanging the test; the checks after the loop
        // would then report it.
        while (cam->isZooming && frames < 200) {
            // The engine is stepped directly because this test chooses the length of each frame,
            // so the input has to be moved on by hand as well.
            engine->Frame(rhythm[frames++ % rhythm.size()]);
            Input::BeginFrame();
            // The view may only get narrower, so overshooting and swinging back would fail even if
            // the end were right.
            EXPECT_LE(camera->orthographicSize, lastSize);
            lastSize = camera->orthographicSize;
        }
        SCOPED_TRACE(std::to_string(frames) + " frames");
        // Without a real distance between start and marker, the position check below would prove
        // nothing.
        EXPECT_NE(start, cam->zoomPos);
        // Exact equality is meant here: the zoom must land on the target values, not just close to
        // them.
        EXPECT_EQ(camera->orthographicSize, cam->zoomOrthoSize);
        EXPECT_EQ(camera->gameObject()->position(), cam->zoomPos);
        EXPECT_EQ(cam->zoomPos, world().FindAny("ZoomPos")->position());
        EXPECT_EQ(cam->zoomTimer, 0);
        EXPECT_TRUE(Active("LeftDialog")) << "the first round opens when the camera is there";
    }
}

TEST_F(FoodVanRoundsTest, TheBoyShowsTheFaceHeIsToldAndKeepsItForUnknownNames) {
    struct Case {
        const char* emotion;
        std::string sprite;
    };
    // The order matters: "Smile" and "happy" come after "smile", so an unknown name has that face
    // to keep. The name is still stored in prevEmotion, even when the face does not change.
    for (Case c :
         {Case{"confused", boy->boyheadConfusion}, Case{"pling", boy->boyheadPling}, Case{"omg", boy->boyheadOmg},
          Case{"smile", boy->boyheadSmile}, Case{"Smile", boy->boyheadSmile}, Case{"happy", boy->boyheadSmile}}) {
        boy->SetEmotion(c.emotion, false);
        EXPECT_EQ(Face(), c.sprite) << c.emotion;
        EXPECT_EQ(boy->prevEmotion, c.emotion);
    }
}

TEST_F(FoodVanRoundsTest, AnAlarmedFaceLastsThreeSecondsUnlessAnotherFaceComesFirst) {
    boy->SetEmotion("confused", false);
    boy->SetEmotion("omg", true);
    Wait(1);
    boy->SetEmotion("omg", true);  // a second wrong try: still back to the face before both
    // The second alarm came at 1 second and restarts the three seconds. At 3.9 seconds the face is
    // still alarmed, and at 4.1 it is back to "confused", not to the alarmed face that the second
    // call found.
    Wait(2.9);
    EXPECT_EQ(Face(), boy->boyheadOmg);
    Wait(0.2);
    EXPECT_EQ(Face(), boy->boyheadConfusion);
    EXPECT_EQ(boy->prevEmotion, "confused");

    boy->SetEmotion("omg", true);
    Wait(1);
    boy->SetEmotion("smile", false);
    // This goes past the moment when the alarm would have run out, so a pending return to
    // "confused" would show up here.
    Wait(3);
    EXPECT_EQ(Face(), boy->boyheadSmile) << "a later face is not undone";
}

TEST_F(FoodVanRoundsTest, TheBoyWalksToHisPlaceTurningTheShortWay) {
    GameObject* body = boy->boyBody.get();
    // From 350 to 10 degrees the short way is 20 degrees forward, passing 360 and ending at 370.
    // The long way would go back through 340 degrees and leave the range checked in the loop.
    boy->boyPos2Ref->SetLocalRotation(10);
    body->SetLocalRotation(350);
    boy->TweenToZoomPos2();
    for (int f = 0; f < 75; ++f) {
        Frames(1);
        EXPECT_GE(body->localRotation(), 349.9f);
        EXPECT_LE(body->localRotation(), 370.1f);
    }
    EXPECT_EQ(body->position(), boy->boyPos2Ref->position());
    EXPECT_FLOAT_EQ(body->localScale().y, boy->boyPos2Ref->localScale().x);
    // The body may end at 370, which is the same direction as 10, so full turns are removed before
    // comparing.
    EXPECT_FLOAT_EQ(std::fmod(body->localRotation(), 360.f), 10);
}

TEST_F(FoodVanRoundsTest, BackLeavesDuringPlayButNotOnceThePanelIsUp) {
    // Back returns to the screen recorded here, so it must be set before the key is pressed.
    GameManager::Instance().SetPreviousScreen("activityselectscreen");
    Wait(1);
    Run("key back");
    Frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "activityselectscreen");

    Load("foodvan");
    // The scene was replaced, so the manager is looked up again; the fixture's other pointers
    // still belong to the old scene and are not used below.
    m = world().FindObjectOfType<FoodGameManager>();
    m->currentRound = 3;
    m->OnNextButtonClicked();
    Run("key back");
    Frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "foodvan");
}

TEST_F(FoodVanRoundsTest, ThePanelsButtonsPlayAgainOrGoBack) {
    struct Case {
        const char* button;
        const char* scene;
    };
    // Restart and Next both begin a new game in the same scene; only Back leaves it.
    for (Case c : {Case{GameOverPanel::kRestartName, "foodvan"}, Case{GameOverPanel::kNextName, "foodvan"},
                   Case{GameOverPanel::kBackName, "activityselectscreen"}}) {
        SCOPED_TRACE(c.button);
        AdBannerController::CreateIfMissing();
        Frames(1);  // it starts and survives scene loads from then on
        GameManager::Instance().SetPreviousScreen("activityselectscreen");
        LoadFoodVan([](FoodGameManager* g) { g->currentRound = 3; });
        // A count other than zero, so that the zero found after restarting proves a fresh start.
        m->numWrongTries = 4;
        m->OnNextButtonClicked();
        AdBannerController* ads = AdBannerController::Find();
        ASSERT_TRUE(ads && ads->bannerView.value) << "the panel shows the banner";
        Wait(3.6);  // the panel's buttons wake up
        Run(std::string("tap ") + c.button);
        Frames(1);
        EXPECT_EQ(SceneManager::activeSceneName(), c.scene);
        // After Back there is no food van left to look at, so the checks below apply only to the
        // two buttons that play again.
        if (std::string(c.scene) != "foodvan") continue;
        EXPECT_TRUE(ads->bannerView.value->IsHidden());
        // The reload made a new manager, which must be found anew because m still refers to the
        // one from the finished game.
        FoodGameManager* fresh = world().FindObjectOfType<FoodGameManager>();
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->numWrongTries, 0);
        EXPECT_EQ(fresh->currentRound, 0);
        EXPECT_FALSE(Active(GameOverPanel::kName));
    }
}

}  // namespace
}  // namespace tt::test
