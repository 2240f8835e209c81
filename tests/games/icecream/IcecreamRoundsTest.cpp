// The rounds of the shop: what each round asks and offers, the prices on the tags, and the
// round after the last.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "IcecreamFixture.h"
#include "platform/system/Random.h"
#include "widgets/TwoDigitNumber.h"

namespace tt::test {
namespace {

// Checks the figures of each round against the shop that uses them. Payable works out by brute
// force what a round's pieces can make, TagPrices reads what the tags show, and the tests set
// currentRound by hand or step it with ReturnToPreviousScreen instead of paying. currentRound must
// be set before SetRandomIcecreamPrices, which takes both the price range and the pieces from it.
class IcecreamRoundsTest : public IcecreamFixture {
protected:
    void SetUp() override {
        IcecreamFixture::SetUp();
        LoadShop();
        ASSERT_NE(m, nullptr);
    }
    // Every amount the pieces of a round can make exactly.
    std::set<int> Payable(const IcecreamBuyManager::Round& r) {
        std::set<int> sums{0};
        for (int slot = 0; slot < IcecreamBuyManager::kSlotCount; ++slot)
            for (int n = 0; n < r.pieces[slot]; ++n) {
                // Sums grow in a copy so that each piece is used once at most. Adding to the set
                // while walking it would meet the new sums as well: one 5 would turn 0 into 5, 10,
                // 15 and so on without end.
                std::set<int> more = sums;
                for (int s : sums) more.insert(s + m->currencyValues[slot]);
                sums = more;
            }
        return sums;
    }
    std::vector<int> TagPrices() {
        std::vector<int> prices;
        for (const Ref<TwoDigitNumber>& tag : m->icecreamPriceTags) prices.push_back(tag->Value());
        return prices;
    }
};

TEST_F(IcecreamRoundsTest, EveryPriceOfEveryRoundCanBePaidExactlyWithThatRoundsMoney) {
    ASSERT_EQ(m->currencyValues.size(), static_cast<size_t>(IcecreamBuyManager::kSlotCount));
    // maxNumOfrounds is the number of the last round, not a count, so the loop includes it.
    for (int round = 0; round <= m->maxNumOfrounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const IcecreamBuyManager::Round r = IcecreamBuyManager::RoundTable(round);
        const std::set<int> payable = Payable(r);
        for (int price = r.minPrice; price <= r.maxPrice; ++price) EXPECT_TRUE(payable.count(price)) << price;
    }
}

TEST_F(IcecreamRoundsTest, EachRoundPricesTheTagsInItsRangeAndShowsTheSlotsItOffers) {
    struct Case {
        int round, minPrice, maxPrice;
        std::vector<int> pieces;
    };
    // Rounds 5 and -1 lie outside the table and fall back to prices from 10 to 80 with no pieces,
    // so all four slots are hidden.
    const std::vector<Case> cases{{0, 12, 20, {4, 2, 3, 0}}, {1, 18, 34, {5, 4, 4, 1}}, {2, 35, 48, {4, 2, 4, 3}},
                                  {3, 45, 64, {4, 2, 3, 5}}, {4, 60, 90, {6, 3, 6, 7}}, {5, 10, 80, {0, 0, 0, 0}},
                                  {-1, 10, 80, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("round " + std::to_string(c.round));
        m->currentRound = c.round;
        m->SetRandomIcecreamPrices();
        EXPECT_EQ(m->icecreamPrices, TagPrices()) << "each tag shows its ice cream's price";
        std::set<int> seen;
        for (int draw = 0; draw < 100; ++draw) {
            m->GenerateRandomPrices();
            for (int price : m->icecreamPrices) {
                EXPECT_GE(price, c.minPrice);
                EXPECT_LE(price, c.maxPrice);
                seen.insert(price);
            }
        }
        // The bounds alone would pass a draw that leaves out the lowest or highest price.
        EXPECT_TRUE(seen.count(c.minPrice) && seen.count(c.maxPrice)) << "both ends of the range are drawn";
        EXPECT_EQ(m->availableCurrencies, c.pieces);
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(Active(PieceName(m->currencyValues[slot])), c.pieces[slot] > 0) << "slot " << slot;
    }
}

TEST_F(IcecreamRoundsTest, AShuffleOnlyReordersThePrices) {
    std::vector<int> prices{12, 13, 14, 15};
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) {
        IcecreamBuyManager::ShuffleArray(prices);
        std::vector<int> sorted = prices;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{12, 13, 14, 15}));
        orders.insert(prices);
    }
    // Four different prices have 4 x 3 x 2 x 1 = 24 orders.
    EXPECT_EQ(orders.size(), 24u) << "every order can come up";
}

TEST_F(IcecreamRoundsTest, TheRoundAfterTheLastIsTheFirstAgain) {
    std::vector<int> rounds;
    for (int purchase = 0; purchase < 7; ++purchase) {
        m->ReturnToPreviousScreen();
        rounds.push_back(m->currentRound);
        Wait(kGlide);
    }
    EXPECT_EQ(rounds, (std::vector<int>{1, 2, 3, 4, 0, 1, 2}));
    // The wrap follows this field and not the length of the table: with 2 as the last round, round
    // 2 goes to 0.
    m->maxNumOfrounds = 2;
    m->currentRound = 2;
    m->ReturnToPreviousScreen();
    EXPECT_EQ(m->currentRound, 0);
}

}  // namespace
}  // namespace tt::test
