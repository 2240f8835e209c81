// Paying on the money screen: pieces into the hand and back, the text with the total, the
// judging of the amount, and the hand empty again for the next ice cream.
#include <gtest/gtest.h>

#include "IcecreamFixture.h"
#include "platform/system/Random.h"

namespace tt::test {
namespace {

// Starts each test at the money with ice cream 0 chosen, moves pieces by taps and compares the
// manager's running total with the objects lying in the hand. A piece is either counted in its
// tray slot or a child of the hand, and the newest leaves the hand first. Buying judges the total
// against currentIcecreamPrice, which several tests overwrite to get known sums. After a right
// payment the hand ignores taps until the next press of the buy button starts a new round.
class IcecreamPayingTest : public IcecreamFixture {
protected:
    // The round is set before the prices are drawn, because the draw takes its range and pieces
    // from it, and the ice cream is chosen last so that its price comes from the new tags.
    void SetUp() override {
        IcecreamFixture::SetUp();
        LoadShop();
        ASSERT_NE(m, nullptr);
        m->currentRound = 1;  // every slot has pieces, the note only one
        m->SetRandomIcecreamPrices();
        ChooseAndGoToMoney(0);
    }
    // Recounts the money from the objects themselves and holds the manager's total, count and
    // slots against it. The bubble must be showing a total: the opening request for the price, or
    // a verdict after the buy button, would fail the text check.
    void ExpectConsistent(const std::map<int, int>& offered, const std::string& when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(m->addedCurrencyValue, ValueInHand());
        EXPECT_EQ(m->NumOfCurrenciesAdded(), static_cast<int>(InHand().size()));
        EXPECT_EQ(TextOf("DialogText"), std::to_string(ValueInHand()) + "$");
        EXPECT_EQ(Offered(), offered);
        for (size_t slot = 0; slot < m->currencyValues.size(); ++slot)
            EXPECT_EQ(Active(PieceName(m->currencyValues[slot])), m->availableCurrencies[slot] > 0) << "slot " << slot;
    }
};

TEST_F(IcecreamPayingTest, TheTextAsksForThePriceAndThenShowsTheTotalInTheHand) {
    EXPECT_EQ(TextOf("DialogText"), "Just " + std::to_string(m->currentIcecreamPrice) + "$ \nPlease");
    EXPECT_FALSE(Active("BuyButton"));
    TapPiece(5);
    EXPECT_EQ(TextOf("DialogText"), "5$");
    EXPECT_EQ(Voice::Speaking(), "five");
    EXPECT_TRUE(Active("BuyButton"));
    EXPECT_TRUE(InHand()[0]->IsPlacedInHand());
    Wait(0.6);
    TapHand();
    EXPECT_EQ(TextOf("DialogText"), "0$");
    EXPECT_EQ(Voice::Speaking(), "zero");
    EXPECT_TRUE(Active("BuyButton")) << "the button stays with an empty hand";
    TapHand();  // nothing left to give back
    EXPECT_EQ(m->addedCurrencyValue, 0);
    EXPECT_EQ(m->NumOfCurrenciesAdded(), 0);
}

TEST_F(IcecreamPayingTest, TheAmountIsJudgedAgainstThePrice) {
    struct Case {
        std::vector<int> pieces;
        const char* text;
        bool right;
        const char* spoken;
    };
    // Against 15, the cases pay 12 (3 short), 17 (2 over) and 15. The right one has to be last: a
    // paid hand ignores taps, so the loop that empties it for a further case would never end.
    m->currentIcecreamPrice = 15;
    const std::vector<Case> cases{{{10, 2}, "Need 3$ \nmore Please", false, "We need three more. Try again!"},
                                  {{10, 5, 1, 1}, "Its more than\nthe right amount", false,
                                   "That is two too much. Tap your hand to give some back!"},
                                  {{10, 2, 2, 1}, "Enjoy the \nIcecream", true,
                                   "Thank you! Fifteen is just right. Enjoy your ice cream!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        while (m->NumOfCurrenciesAdded() > 0) TapHand();
        for (int v : c.pieces) TapPiece(v);
        Run("tap BuyButton");
        EXPECT_EQ(TextOf("DialogText"), c.text);
        EXPECT_EQ(Voice::Speaking(), c.spoken);
        EXPECT_EQ(Active("CorrectAnim"), c.right);
        EXPECT_EQ(Active("WrongAnim"), !c.right);
        EXPECT_EQ(m->IsIcecreamBought(), c.right);
        EXPECT_EQ(TextOf("BuyButtonText"), c.right ? "Buy Again" : "Buy");
        EXPECT_TRUE(Active("BuyButton"));
        Wait(0.6);
    }
}

TEST_F(IcecreamPayingTest, TheCrossGoesAfterAMomentAndNeverShowsBesideTheTick) {
    TapPiece(1);
    Run("tap BuyButton");
    EXPECT_TRUE(Active("WrongAnim"));
    Wait(2.1);
    EXPECT_FALSE(Active("WrongAnim"));
    Run("tap BuyButton");
    ASSERT_TRUE(Active("WrongAnim"));
    // There is no wait after the cross came up, so its own time has not run out and only the right
    // payment can have removed it.
    TapHand();
    m->currentIcecreamPrice = 5;
    TapPiece(5);
    Run("tap BuyButton");
    EXPECT_TRUE(Active("CorrectAnim"));
    EXPECT_FALSE(Active("WrongAnim"));
}

TEST_F(IcecreamPayingTest, TheLastPieceOfASlotHidesItUntilItComesBack) {
    ASSERT_EQ(m->availableCurrencies[3], 1);
    TapPiece(10);
    EXPECT_FALSE(Active("Note10"));
    TapPiece(2);
    TapHand();  // the 2, the newest
    EXPECT_FALSE(Active("Note10"));
    TapHand();
    EXPECT_TRUE(Active("Note10"));
    EXPECT_EQ(m->availableCurrencies[3], 1);
}

TEST_F(IcecreamPayingTest, APieceInTheHandIsNeverPaidTwice) {
    TapPiece(5);
    TapPiece(2);
    Wait(0.6);
    // Its own report is ignored; a tap on it lands on the hand and gives the newest back.
    CurrencyScript* five = InHand()[0];
    // The last argument says the piece already lies in the hand; counting it again would make 12
    // of the 7.
    m->OnCurrencyClicked(5, five->gameObject()->position(), true);
    EXPECT_EQ(m->addedCurrencyValue, 7);
    // The newest is the 2, so 7 drops to 5 and the tapped piece itself stays.
    Run("tap " + five->gameObject()->Path());
    EXPECT_EQ(m->addedCurrencyValue, 5);
    ASSERT_EQ(InHand().size(), 1u);
    EXPECT_EQ(InHand()[0], five);
}

TEST_F(IcecreamPayingTest, TheTotalIsTheMoneyInTheHandUnderAnySequenceOfTaps) {
    const std::map<int, int> offered = Offered();
    Random::Seed(5);
    for (int step = 0; step < 300; ++step) {
        // The upper end is left out: 0 to 4 tap the tray, 5 to 7 the hand, 8 is the burst and 9 a
        // wait.
        const int roll = Random::Range(0, 10);
        if (roll < 5) {
            TapPiece(m->currencyValues[Random::Range(0, 4)]);  // may be a hidden, empty slot
        } else if (roll < 8) {
            TapHand();
        } else if (roll == 8) {
            // Several in one frame, faster than any child.
            m->RemoveLastAddedCurrency();
            const int slot = Random::Range(0, 4);
            // A direct call gets past the hidden slot that would stop a tap, so the test checks
            // for stock itself.
            if (m->availableCurrencies[slot] > 0)
                m->OnCurrencyClicked(m->currencyValues[slot], m->currencyPieces[slot]->position(), false);
            m->RemoveLastAddedCurrency();
        } else {
            Wait(Random::Range(0.f, 0.6f));
        }
        ExpectConsistent(offered, "step " + std::to_string(step));
        if (HasFailure()) return;
    }
}

TEST_F(IcecreamPayingTest, BuyAgainStartsTheNextRoundWithAnEmptyHand) {
    m->currentIcecreamPrice = 12;
    for (int v : {10, 2}) TapPiece(v);
    Run("tap BuyButton");
    ASSERT_TRUE(m->IsIcecreamBought());
    TapPiece(1);  // the ice cream is paid: the hand stays as it was judged
    TapHand();
    EXPECT_EQ(m->addedCurrencyValue, 12);
    EXPECT_EQ(TextOf("DialogText"), "Enjoy the \nIcecream");

    Run("tap BuyButton");
    EXPECT_EQ(m->currentRound, 2);
    EXPECT_FALSE(m->IsIcecreamBought());
    EXPECT_EQ(m->addedCurrencyValue, 0);
    EXPECT_EQ(m->NumOfCurrenciesAdded(), 0);
    EXPECT_EQ(TextOf("BuyButtonText"), "Buy");
    EXPECT_FALSE(Active("BuyButton"));
    EXPECT_FALSE(Active("DialogText"));
    EXPECT_FALSE(Active("CorrectAnim"));
    // One frame is too short for a flight, so an empty hand means the pieces were removed at once.
    Frames(1);
    EXPECT_TRUE(InHand().empty()) << "no flight back";
    TapPiece(5);  // the camera is on its way back: the money stays where it is
    EXPECT_EQ(m->addedCurrencyValue, 0);
    Wait(kGlide);
    EXPECT_EQ(m->currentScreen, IcecreamBuyManager::ICECREAM_SELECT_SCREEN);

    ChooseAndGoToMoney(2);
    TapPiece(5);
    // A total left over from the 12 would read 17$ here.
    EXPECT_EQ(TextOf("DialogText"), "5$") << "the first piece shows its own value";
}

}  // namespace
}  // namespace tt::test
