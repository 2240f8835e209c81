// Choosing an ice cream on the shop screen, the camera's glide to the money and back, the
// first-time hand and the way out.
#include <gtest/gtest.h>

#include <cmath>

#include "IcecreamFixture.h"
#include "content/speech/SpokenLines.h"
#include "games/icecream/IcecreamHintHand.h"
#include "platform/anim/SceneTween.h"
#include "platform/render/Camera.h"

namespace tt::test {
namespace {

// Plays the real shop scene through taps and waits, then reads the outcome from the manager, the
// scene objects, the log and the voice. A choice must come before the buy button does anything,
// and the money screen starts only once the glide is over, so the tests wait kGlide before they
// touch a coin. Where a payment has to be predictable, the price is overwritten after the choice.
// SetUp stops a test whose scene gave no manager, since the helpers use m unchecked.
class IcecreamChoosingTest : public IcecreamFixture {
protected:
    void SetUp() override {
        IcecreamFixture::SetUp();
        LoadShop();
        ASSERT_NE(m, nullptr);
    }
    // Looks the tween up by its object and id, so an ice cream that never bobbed and one whose
    // bobbing was stopped both give false.
    bool Bobbing(int i) {
        SceneTween* yoyo = SceneTween::Find(m->icecreams[i].get(), IcecreamBuyManager::kYoyoId);
        return yoyo && yoyo->IsPlaying();
    }
    int Price(int i) { return std::stoi(TextOf("PriceTag" + std::to_string(i) + "Number")); }
    GameObject* HintTarget() { return world().FindObjectOfType<IcecreamHintHand>()->Target(); }
};

TEST_F(IcecreamChoosingTest, OnlyTheLastTappedIceCreamBobsAndItsPriceIsThePriceToPay) {
    EXPECT_FALSE(Active("BuyButton"));
    m->OnBuyButtonClicked();  // nothing chosen yet: nothing to buy
    // A whole glide passes, so a camera wrongly sent off would have arrived and changed the screen
    // by now.
    Wait(kGlide);
    EXPECT_EQ(m->currentScreen, IcecreamBuyManager::ICECREAM_SELECT_SCREEN);
    EXPECT_FALSE(Active("Hand"));
    Run("tap Icecream1");
    EXPECT_TRUE(Log::Contains("Icecream Click"));
    EXPECT_TRUE(Bobbing(1));
    EXPECT_TRUE(Active("BuyButton"));
    EXPECT_EQ(m->currentIcecreamPrice, Price(1));
    // Gives the bobbing time to change the size, or the check for scale 1 below would prove
    // nothing.
    Wait(0.2);
    Run("tap Icecream3");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Bobbing(i), i == 3) << i;
    EXPECT_FLOAT_EQ(m->icecreams[1]->localScale().x, 1) << "the first one is back to its size";
    EXPECT_EQ(m->selectedIcecreamId, 3);
    EXPECT_EQ(m->currentIcecreamPrice, Price(3));
    EXPECT_EQ(Voice::Speaking(), SpokenLines::Text("icecream_price", {Price(3)}));
    EXPECT_NE(Voice::Speaking().find(SpokenLines::NumberWords(Price(3))), std::string::npos);
}

TEST_F(IcecreamChoosingTest, TheCameraGlidesToTheMoneyAndTheScreenChangesOnlyWhenItArrives) {
    Run("tap Icecream2");
    const int price = Price(2);
    Run("tap BuyButton");
    EXPECT_FALSE(Active("BuyButton"));
    EXPECT_TRUE(Active("Hand"));
    Wait(kGlide / 2);
    EXPECT_EQ(m->currentScreen, IcecreamBuyManager::ICECREAM_SELECT_SCREEN) << "still on the way";
    EXPECT_FALSE(Active("DialogText"));
    Run("tap Icecream0");  // the ice creams are sliding away: the choice stays
    EXPECT_EQ(m->selectedIcecreamId, 2);
    EXPECT_EQ(m->currentIcecreamPrice, price);
    EXPECT_FALSE(Active("BuyButton"));
    Wait(kGlide / 2);
    EXPECT_TRUE(Log::Contains("OnCameraMovingCompleted"));
    EXPECT_EQ(m->currentScreen, IcecreamBuyManager::CURRENCY_SELECT_SCREEN);
    EXPECT_TRUE(Active("DialogText"));
    EXPECT_EQ(TextOf("DialogText"), "Just " + std::to_string(price) + "$ \nPlease");
    const Vec3 cam = Camera::main()->gameObject()->position();
    EXPECT_NEAR(cam.x, m->hand->position().x, 1) << "the camera looks at the hand";
    // 1.75 s have passed since the tap and the ice cream flies for 2 s; another 0.5 s makes 2.25
    // s, enough for it to land.
    Wait(0.5);
    EXPECT_NEAR(m->icecreams[2]->position().x, m->icecreamTargetPos.x, 1e-3) << "the ice cream came along";
    EXPECT_NEAR(m->icecreams[2]->position().y, m->icecreamTargetPos.y, 1e-3);
}

TEST_F(IcecreamChoosingTest, BuyAgainPutsTheIceCreamBackEvenBeforeItHasArrived) {
    Run("tap Icecream0");
    const Vec3 home = m->icecreams[0]->position();
    Run("tap BuyButton");
    Wait(kGlide);  // the ice cream is still on its way (2 s)
    m->currentIcecreamPrice = 1;
    TapPiece(1);
    Run("tap BuyButton");
    ASSERT_TRUE(m->IsIcecreamBought());
    Run("tap BuyButton");
    // 1.75 + 1 s is past the 2 s flight, so a flight left running would have carried the ice cream
    // to the money by now.
    Wait(1);
    EXPECT_NEAR(m->icecreams[0]->position().x, home.x, 1e-4);
    EXPECT_NEAR(m->icecreams[0]->position().y, home.y, 1e-4);
    EXPECT_FALSE(Bobbing(0));
    Wait(kGlide);
    EXPECT_EQ(m->currentScreen, IcecreamBuyManager::ICECREAM_SELECT_SCREEN);
    EXPECT_NEAR(Camera::main()->gameObject()->position().x, 0, 1e-4);
    EXPECT_EQ(Voice::Speaking(), "Which ice cream would you like? Tap one!");
}

TEST_F(IcecreamChoosingTest, TheFirstTimeHandShowsEachNextTouchAndLeavesAfterTheFirstIceCream) {
    EXPECT_EQ(HintTarget(), m->icecreams[0].get());
    Run("tap Icecream2");
    EXPECT_EQ(HintTarget(), m->buyButton.get());
    Run("tap BuyButton");
    EXPECT_EQ(HintTarget(), nullptr) << "hidden while the camera moves";
    Wait(kGlide);
    m->currentIcecreamPrice = 13;
    // With 0, 5 and 10 in the hand, 13, 8 and 3 are missing, so the hint goes to 5, 5 and 2; at 12
    // it asks for a 1. The last step adds a 2 instead, and 14 is too much, so the hint turns to
    // giving back.
    struct Step {
        int add;  // 0: give one back
        const char* target;
    };
    // 13 in round 0 (no note): the biggest piece that still fits, each time.
    for (Step s : {Step{0, "Coin5"}, Step{5, "Coin5"}, Step{5, "Coin2"}, Step{2, "Coin1"}, Step{2, "HandTakeBack"}}) {
        if (s.add) TapPiece(s.add);
        GameObject* t = HintTarget();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->name == "Hand" ? std::string("HandTakeBack") : t->name, s.target) << "after " << s.add;
    }
    TapHand();
    EXPECT_EQ(HintTarget()->name, "Coin1");
    TapPiece(1);
    EXPECT_EQ(HintTarget(), m->buyButton.get()) << "13 in the hand";
    Run("tap BuyButton");
    EXPECT_EQ(HintTarget(), m->buyButton.get()) << "buy again";
    Run("tap BuyButton");
    Frames(2);
    EXPECT_FALSE(Active("HintHand"));
}

TEST_F(IcecreamChoosingTest, BackButtonAndBackKeyReturnWhereTheChildCameFrom) {
    GameManager::Instance().PrevSceneName = "activityselectscreen";
    Run("tap BackButton");
    Frames(2);
    EXPECT_EQ(SceneManager::activeSceneName(), "activityselectscreen");
    // m still points into the scene just left; loading again replaces it.
    LoadShop();
    GameManager::Instance().PrevSceneName = "menuscreen";
    // The back key is tried from the money screen: it leaves the shop altogether and does not step
    // back to the ice creams.
    ChooseAndGoToMoney(1);
    Run("key back");
    Frames(2);
    EXPECT_EQ(SceneManager::activeSceneName(), "menuscreen");
}

}  // namespace
}  // namespace tt::test
