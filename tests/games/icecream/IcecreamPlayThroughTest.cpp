// Six ice creams bought like a child would: read the price tag of the chosen ice cream, pay
// with the biggest coin that still fits until the hand holds the price, and buy again. One
// time the child pays too much, hears the hint and gives money back first.
#include <gtest/gtest.h>

#include <cctype>

#include "IcecreamFixture.h"

namespace tt::test {
namespace {

class IcecreamPlayThroughTest : public IcecreamFixture {
protected:
    void Expect(const std::string& line) {
        auto r = automation->ExecuteLine(line);
        EXPECT_TRUE(r.ok) << line << ": " << r.error;
    }
    // What the bubble says the hand holds ("12$"); it asks for the price while the hand is empty.
    int Total() {
        const std::string said = TextOf("DialogText");
        return !said.empty() && std::isdigit(static_cast<unsigned char>(said[0])) ? std::stoi(said) : 0;
    }
    // The biggest piece on the tray that is not more than `missing`, or 0.
    int BiggestThatFits(int missing) {
        int best = 0;
        for (int v : {1, 2, 5, 10})
            if (Active(PieceName(v)) && v <= missing) best = v;
        return best;
    }
    void Pay(int price) {
        for (int taps = 0; taps < 30; ++taps) {
            const int piece = BiggestThatFits(price - Total());
            if (!piece) break;
            TapPiece(piece);
        }
        Expect("expect text DialogText \"" + std::to_string(price) + "$\"");
    }
    void BuyOne(int icecream, bool overpayFirst) {
        Expect("expect active Icecream" + std::to_string(icecream));
        Run("tap Icecream" + std::to_string(icecream));
        const int price = std::stoi(TextOf("PriceTag" + std::to_string(icecream) + "Number"));
        Run("tap BuyButton");
        Wait(kGlide);
        Expect("expect text DialogText \"Just " + std::to_string(price) + "$ \\nPlease\"");
        if (overpayFirst) {
            Pay(price);
            TapPiece(BiggestThatFits(100));
            Run("tap BuyButton");
            Expect("expect text DialogText \"Its more than\\nthe right amount\"");
            Expect("expect active WrongAnim");
            TapHand();
        }
        Pay(price);
        Run("tap BuyButton");
        Expect("expect text DialogText \"Enjoy the \\nIcecream\"");
        Expect("expect active CorrectAnim");
        Expect("expect text BuyButtonText \"Buy Again\"");
        Wait(1);
        Run("tap BuyButton");
        Wait(kGlide);
        Expect("expect inactive DialogText");
        Expect("expect inactive BuyButton");
    }
};

TEST_F(IcecreamPlayThroughTest, SixIceCreamsGoRoundTheRoundsAndBackToTheFirst) {
    LoadShop();
    for (int purchase = 0; purchase < 6; ++purchase) {
        SCOPED_TRACE("purchase " + std::to_string(purchase + 1));
        const int round = purchase % 5;
        EXPECT_EQ(m->currentRound, round);
        const IcecreamBuyManager::Round r = IcecreamBuyManager::RoundTable(round);
        for (int i = 0; i < 4; ++i) {
            const int price = std::stoi(TextOf("PriceTag" + std::to_string(i) + "Number"));
            EXPECT_GE(price, r.minPrice);
            EXPECT_LE(price, r.maxPrice);
        }
        BuyOne(purchase % 4, purchase == 2);
        if (HasFailure()) return;
    }
    Run("tap BackButton");
    Frames(2);
    Expect("expect scene menuscreen");
}

}  // namespace
}  // namespace tt::test
