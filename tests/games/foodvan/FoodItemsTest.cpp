// The dishes: growing in, selecting and moving the selection, confirming a dish (the switch
// from choosing to paying) and the way back for the next round.
#include <gtest/gtest.h>

#include "FoodVanFixture.h"
#include "content/speech/SpokenLines.h"
#include "platform/audio/Voice.h"
#include "platform/render/SpriteRenderer.h"

namespace tt::test {
namespace {

// Follows the four dishes through a round: they grow in, one is selected, its confirmation brings
// the wallet, and the next round puts them back. Taps go through the automation commands, and the
// results are read from the dishes, the item manager, the boy and the active state of named
// objects. SetUp loads the scene for each test, but the camera still has to zoom in before a dish
// can be used. Growth and movement take time, so the waits between steps are part of what is
// tested.
class FoodItemsTest : public FoodVanFixture {
protected:
    // LoadFoodVan also fills the fixture's pointers. A failed assertion here keeps GoogleTest from
    // running the test body, which would otherwise use null handles.
    void SetUp() override {
        FoodVanFixture::SetUp();
        ASSERT_NE(LoadFoodVan(), nullptr);
    }
    // A selected dish shows its glow and its confirm button together, so one without the other
    // counts as not highlighted.
    bool Highlighted(int i) {
        return Active("DishGlow" + std::to_string(i)) && Active("SelectButton" + std::to_string(i));
    }
    void Tap(int dish) { Run("tap Dish" + std::to_string(dish)); }
};

TEST_F(FoodItemsTest, TheSelectionMovesToTheLastDishTapped) {
    ZoomIn();
    WaitForDishes();
    Tap(2);
    Tap(0);
    EXPECT_TRUE(Log::Contains("Food Item 2 clicked"));
    EXPECT_TRUE(Log::Contains("Food Item 0 clicked"));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Dish(i)->isSelected, i == 0) << i;
        EXPECT_EQ(Highlighted(i), i == 0) << i;
    }
    EXPECT_EQ(items->selectItemID, 0);
    EXPECT_EQ(items->GetSelectedFoodPrice(), Price(0));
    EXPECT_EQ(Voice::Speaking(), "That costs " + SpokenLines::NumberWords(Price(0)) + ".");
    EXPECT_EQ(EffectsOf("pop"), 2);
    // The two earlier taps made two pops; a third would mean that the repeated tap was handled as
    // a new selection.
    Tap(0);
    EXPECT_EQ(EffectsOf("pop"), 2) << "a selected dish ignores taps on itself";
}

TEST_F(FoodItemsTest, DishesTakeTapsAfterTheirFirstGrowInAndWhileTheyGrowLater) {
    ZoomIn();
    Frames(1);  // the dishes start
    EXPECT_FALSE(Active("PriceTag0")) << "the tag shows when the dish has grown";
    Wait(0.6);
    // The dish is already a fair size here, so the refused tap below comes from the rule and not
    // from a dish too small to hit.
    ASSERT_GT(Dish(0)->gameObject()->localScale().x, 0.3f);
    Tap(0);
    EXPECT_FALSE(Dish(0)->isSelected) << "not during the first grow-in";
    WaitForDishes();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Active("PriceTag" + std::to_string(i)));
    ChooseDish(1);
    Pay(Price(1));
    Run("tap NextRoundButton");
    Wait(0.4);
    // Proves that the dish is still growing, without which the tap below would show nothing new.
    ASSERT_LT(Dish(0)->gameObject()->localScale().x, 1);
    Tap(0);
    EXPECT_TRUE(Dish(0)->isSelected) << "the dishes stay awake from the first round";
}

TEST_F(FoodItemsTest, ConfirmingSendsTheDishToTheCounterAndTheWalletIn) {
    ReachPaying(3);
    EXPECT_EQ(Voice::Speaking(),
              "That costs " + SpokenLines::NumberWords(Price(3)) + ". Tap the coins and notes to pay.");
    Wait(0.2);
    FoodItemScript* dish = Dish(3);
    EXPECT_EQ(dish->gameObject()->position(), items->MoveToPos->position());
    EXPECT_TRUE(Log::Contains("Moved to price"));
    EXPECT_TRUE(Active("PriceTag3"));
    EXPECT_FALSE(Highlighted(3));
    EXPECT_TRUE(dish->isSelected);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Dish(i)->gameObject()->activeSelf()) << i;
    EXPECT_FALSE(Active("CookHandStraight"));
    EXPECT_TRUE(Active("CookHandDown"));
    EXPECT_FALSE(Active("LeftDialog"));
    EXPECT_TRUE(Active("RightDialog"));
    EXPECT_TRUE(Active("MoneyDisplay"));
    EXPECT_EQ(wallet->priceDisplay->Value(), 0);
    EXPECT_EQ(boy->boyBody->position(), boy->boyPos2Ref->position());
    EXPECT_EQ(boy->boyHeadSpr->sprite, boy->boyheadConfusion);
    EXPECT_TRUE(items->wallet->activeInHierarchy());
    EXPECT_FALSE(Active("ConfirmButton")) << "shown with the first piece";
}

TEST_F(FoodItemsTest, TheNextRoundPutsTheChosenDishBackAndClearsTheChoice) {
    ReachPaying(3);
    Pay(Price(3));
    // The home position is read before the next round starts, while the dish still stands at the
    // counter.
    const Vec3 home = Dish(3)->initPosition;
    Run("tap NextRoundButton");
    EXPECT_EQ(Dish(3)->gameObject()->position(), home);
    EXPECT_EQ(Dish(3)->gameObject()->localScale().x, 0) << "back home before it grows again";
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Dish(i)->gameObject()->activeSelf()) << i;
        EXPECT_FALSE(Dish(i)->isSelected) << i;
        EXPECT_FALSE(Highlighted(i)) << i;
    }
    // 0 is also the index of the first dish, so the cleared isSelected flags above are what show
    // that nothing is chosen.
    EXPECT_EQ(items->selectItemID, 0);
    EXPECT_TRUE(Active("CookHandDown")) << "the cook keeps his hand out";
    EXPECT_FALSE(Active("CookHandStraight"));
}

TEST_F(FoodItemsTest, TwoDishesCanShareAPriceAndEitherCanBeBought) {
    for (int chosen : {1, 3}) {
        SCOPED_TRACE(chosen);
        LoadFoodVan();
        ZoomIn();
        // Dishes 0, 1 and 3 now cost the same, so a purchase must go by the chosen dish. The first
        // round's money can make 30, for example as 20 + 10.
        items->SetFoodItemPrices({30, 30, 12, 30});
        ChooseDish(chosen);
        Pay(30);
        EXPECT_TRUE(Active("CorrectSymbol"));
    }
}

}  // namespace
}  // namespace tt::test
