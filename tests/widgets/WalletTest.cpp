// The wallet and the hand: adding pieces, taking them back, where coins and notes land, and
// the total always equal to the money lying in the hand, however fast the taps come.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "WalletFixture.h"
#include "platform/audio/Voice.h"
#include "platform/system/Random.h"

namespace tt::test {
namespace {

// Adds to the fixture a way to offer a round's pieces by value and one check that compares the
// counts the wallet keeps with the pieces that really lie in the hand. The tests call that check
// in the middle of flights too, because the counts have to change at the tap and not at the
// landing.
class WalletTest : public WalletFixture {
protected:
    void Offer(std::map<int, int> byValue) { wallet->SetCurrencyCount(Counts(byValue)); }
    // Every piece offered this round is either in its slot's count or lying in the hand.
    void ExpectConsistent(const std::map<int, int>& offered, const std::string& when) {
        // Puts the caller's step name into each failure below, which a loop of hundreds of steps
        // needs to be readable.
        SCOPED_TRACE(when);
        EXPECT_EQ(wallet->GetAddedCurrency(), ValueInHand());
        EXPECT_EQ(Shown(), wallet->GetAddedCurrency());
        EXPECT_EQ(wallet->numCoinsAdded, static_cast<int>(InSpot(true).size()));
        EXPECT_EQ(wallet->numCurrenciesAdded, static_cast<int>(InSpot(false).size()));
        // The tally is built from the pieces themselves and not from the wallet's counters, so a
        // counter that drifts cannot hide its own error.
        std::map<int, int> held;
        for (bool coins : {true, false})
            for (CurrencyScript* c : InSpot(coins)) {
                ++held[c->Value()];
                EXPECT_EQ(WalletManager::IsCoin(c->Value()), coins) << c->Value() << " in the wrong spot";
            }
        for (int slot = 0; slot < 7; ++slot) {
            const int v = kValues[slot];
            const int left = wallet->availableCurrencies[slot];
            // Pieces only move between slot and hand. With three 5s offered and one in the hand, 2
            // left + 1 held = 3. A value that was not offered must give 0 on both sides; held[v]
            // starts at 0 for a value not seen.
            EXPECT_EQ(left + held[v], offered.count(v) ? offered.at(v) : 0) << "value " << v;
            EXPECT_EQ(Active(PieceName(v)), left > 0) << "value " << v;
        }
        EXPECT_EQ(Active("Confirm"), ValueInHand() > 0);
    }
};

TEST_F(WalletTest, WalletShowsExactlyTheSlotsThatHavePieces) {
    for (int slot = 0; slot < 7; ++slot) EXPECT_FALSE(Active(PieceName(kValues[slot]))) << "hidden until a round";
    EXPECT_FALSE(Active("Confirm"));
    wallet->SetCurrencyCount({4, 0, 3, -1});  // a short list: the rest have none
    // Missing entries are filled with 0, while the -1 is stored as given. Visibility depends on a
    // count above zero, so -1 hides its slot just as 0 does, and only slots 0 and 2 show.
    EXPECT_EQ(wallet->availableCurrencies, (std::vector<int>{4, 0, 3, -1, 0, 0, 0}));
    for (int slot = 0; slot < 7; ++slot) EXPECT_EQ(Active(PieceName(kValues[slot])), slot == 0 || slot == 2) << slot;
}

TEST_F(WalletTest, CoinAndNoteAddUpAndComeBackOneByOne) {
    Offer({{2, 1}, {10, 1}});
    TapSlot(2);
    TapSlot(10);
    EXPECT_EQ(wallet->GetAddedCurrency(), 12);
    EXPECT_EQ(Shown(), 12);
    EXPECT_EQ(Voice::Speaking(), "twelve");
    EXPECT_TRUE(Active("Confirm"));
    EXPECT_TRUE(Log::Contains("Currency Click"));
    EXPECT_TRUE(Log::Contains("Clicked Currency Value 10"));
    EXPECT_FALSE(Active("Coin2")) << "its only piece is in the hand";
    // Both pieces get time to land, so the take-backs below start from a hand at rest.
    Wait(0.6);

    TapPile(false);
    EXPECT_TRUE(Log::Contains("Currency Return Click"));
    EXPECT_EQ(wallet->GetAddedCurrency(), 2);
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(Voice::Speaking(), "two");
    EXPECT_TRUE(Active("Note10"));
    EXPECT_TRUE(Active("Confirm"));
    // The total has already dropped to 2, yet the note's object must still exist: the money leaves
    // the count at the tap, and the object goes only when its flight ends.
    GameObject* flying = world().FindAny("Note10InHand");
    ASSERT_NE(flying, nullptr);
    Wait(0.6);
    EXPECT_TRUE(Log::Contains("Currency On Return complete"));
    EXPECT_EQ(world().FindAny("Note10InHand"), nullptr) << "gone once back at its slot";

    TapPile(true);
    EXPECT_TRUE(Log::Contains("Coin Return Click"));
    EXPECT_EQ(wallet->GetAddedCurrency(), 0);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Voice::Speaking(), "zero");
    EXPECT_FALSE(Active("Confirm"));
    EXPECT_TRUE(Active("Coin2"));
}

TEST_F(WalletTest, ATakenBackPieceFliesToTheSlotItCameFrom) {
    Offer({{20, 2}});
    TapSlot(20);
    Wait(0.6);
    TapPile(false);
    GameObject* flying = world().FindAny("Note20InHand");
    ASSERT_NE(flying, nullptr);
    // The slot still holds one of the two notes, so it stays visible and its position is the
    // target to measure against.
    const Vec3 slot = world().FindAny("Note20")->position();
    const float before = flying->position().x;
    const float turned = flying->rotation(), size = flying->localScale().x;
    Wait(0.3);
    // Distances are compared rather than raw x values, so the check holds whether the slot lies
    // left or right of the hand.
    EXPECT_LT(std::abs(flying->position().x - slot.x), std::abs(before - slot.x));
    EXPECT_FLOAT_EQ(flying->rotation(), turned) << "a note keeps its angle on the way back";
    EXPECT_FLOAT_EQ(flying->localScale().x, size) << "and its size";
    Frames(10);
    EXPECT_EQ(world().FindAny("Note20InHand"), nullptr);
}

TEST_F(WalletTest, CoinsAndNotesLandOnTheirOwnSpots) {
    struct Case {
        int value;
        bool coin;
    };
    for (Case c : {Case{1, true}, Case{2, true}, Case{5, true}, Case{10, false}, Case{20, false}, Case{50, false},
                   Case{100, false}}) {
        SCOPED_TRACE(c.value);
        // Clears the two pieces of the previous value; otherwise the pile would not have exactly
        // two entries from the second case on.
        wallet->ResetWallet();
        Offer({{c.value, 2}});
        TapSlot(c.value);
        TapSlot(c.value);
        Wait(0.6);
        std::vector<CurrencyScript*> pile = InSpot(c.coin);
        // This has to stop the test on a mismatch, because the loop below indexes pile[0] and
        // pile[1].
        ASSERT_EQ(pile.size(), 2u);
        EXPECT_TRUE(InSpot(!c.coin).empty());
        for (int i = 0; i < 2; ++i) {
            GameObject* go = pile[i]->gameObject();
            EXPECT_TRUE(pile[i]->IsPlacedInHand());
            EXPECT_EQ(go->GetComponent<SpriteRenderer>()->sortingLayerName, wallet->addedCurrencySortLayerName);
            // InSpot lists the pile from the oldest piece up, so the first piece has order 0 and
            // the second has order 1 and is drawn over it.
            EXPECT_EQ(go->GetComponent<SpriteRenderer>()->sortingOrder, i) << "newest on top";
            EXPECT_NEAR(go->position().x, go->parent()->position().x, 1e-4);
            EXPECT_NEAR(go->position().y, go->parent()->position().y, 1e-4);
            if (c.coin) {
                EXPECT_FLOAT_EQ(go->localRotation(), 0);
                EXPECT_FLOAT_EQ(go->localScale().x, 1);
            } else {
                // A note's angle is not one fixed value, so only its range is checked, 99 to 109
                // with both ends included. Whole numbers this small are exact in a float, so plain
                // equality with the rounded value works.
                const float turn = go->localRotation();
                EXPECT_EQ(turn, std::round(turn)) << "whole degrees";
                EXPECT_GE(turn, 99);
                EXPECT_LE(turn, 109);
                EXPECT_FLOAT_EQ(go->localScale().x, WalletManager::kNoteScale);
                EXPECT_FLOAT_EQ(go->localScale().y, WalletManager::kNoteScale);
            }
        }
        Frames(1);
    }
}

TEST_F(WalletTest, TheLastPieceOfASlotHidesItUntilOneComesBack) {
    Offer({{5, 1}, {1, 3}});
    TapSlot(5);
    EXPECT_FALSE(Active("Coin5"));
    // Index 2 is the slot of value 5. Counts are kept by slot position, not by value.
    EXPECT_EQ(wallet->availableCurrencies[2], 0);
    TapSlot(5);  // the empty place: nothing there to take
    EXPECT_EQ(wallet->GetAddedCurrency(), 5);
    TapPile(true);
    EXPECT_TRUE(Active("Coin5"));
    EXPECT_EQ(wallet->availableCurrencies[2], 1);
}

TEST_F(WalletTest, TakeBackAddAndTakeBackWithinHalfASecondRemovesTheNewestCoin) {
    // The total runs 1 + 5 = 6, then 1 after the 5 leaves, 2 with the second 1, and 1 again at the
    // end. Both values have stock left, so no tap fails for want of a piece.
    const std::map<int, int> offered{{1, 2}, {5, 2}};
    Offer(offered);
    TapSlot(1);
    TapSlot(5);
    Wait(0.6);
    TapPile(true);  // the 5 leaves
    TapSlot(1);     // a second 1, still landing
    ASSERT_EQ(wallet->GetAddedCurrency(), 2);
    TapPile(true);  // takes the 1 just added, not the one that had landed
    EXPECT_EQ(wallet->GetAddedCurrency(), 1);
    ASSERT_EQ(InSpot(true).size(), 1u);
    // The total of 1 would be the same whichever 1 had left. The sorting order tells them apart: 0
    // belongs to the coin that landed first.
    EXPECT_EQ(InSpot(true)[0]->gameObject()->GetComponent<SpriteRenderer>()->sortingOrder, 0) << "the first coin stays";
    ExpectConsistent(offered, "right after");
    Wait(0.6);
    ExpectConsistent(offered, "after the flights");
}

TEST_F(WalletTest, TheTotalIsTheMoneyInTheHandUnderAnySequenceOfTaps) {
    const std::map<int, int> offered{{1, 4}, {2, 2}, {5, 3}, {10, 3}, {20, 2}, {50, 1}, {100, 2}};
    Offer(offered);
    // A fixed seed repeats the same sequence in each run, so a failing step number can be reached
    // again.
    Random::Seed(99);
    for (int step = 0; step < 400; ++step) {
        // The upper end is left out, as the seven-slot index below also needs. Rolls 0 to 4 tap a
        // slot, 5 and 6 take back a coin, 7 takes back a note, 8 does a burst and 9 waits.
        const int roll = Random::Range(0, 10);
        if (roll < 5) {
            TapSlot(kValues[Random::Range(0, 7)]);  // may land on a hidden, empty slot
        } else if (roll < 8) {
            TapPile(roll == 5 || roll == 6);
        } else if (roll == 8) {
            // Several in one frame, as fast as nothing a child could do.
            wallet->RemoveLastAddedCurrency(true);
            const int slot = Random::Range(0, 7);
            // This call goes straight to the wallet without a tap on a visible piece, so the step
            // itself makes sure the slot has stock.
            if (wallet->availableCurrencies[slot] > 0)
                wallet->OnCurrencyClicked(kValues[slot], world().FindAny(PieceName(kValues[slot]))->position(), false);
            wallet->RemoveLastAddedCurrency(false);
        } else {
            // Waits of random length let the next taps meet pieces in mid-flight as well as pieces
            // at rest.
            Wait(Random::Range(0.f, 0.6f));
        }
        ExpectConsistent(offered, "step " + std::to_string(step));
        // One broken count would fail again at each later step, so the run ends at the first step
        // that goes wrong.
        if (HasFailure()) return;
    }
}

TEST_F(WalletTest, PiecesInTheHandAndSwitchedOffAreasIgnoreTaps) {
    // The second note keeps the slot stocked, so each wrong reaction would show: a total of 20 if
    // the tap added again, 0 if it took back.
    Offer({{10, 2}});
    TapSlot(10);
    Wait(0.6);
    // The pile lies on its take-back area; with the area off, only the piece could answer.
    world().FindAny("NoteArea")->GetComponent<RemoveCurrencyClickArea>()->isEnabled = false;
    Run("tap Note10InHand");
    EXPECT_EQ(wallet->GetAddedCurrency(), 10) << "neither added again nor taken back";
    EXPECT_EQ(InSpot(false).size(), 1u);
    EXPECT_FALSE(Log::Contains("Currency Return Click"));
}

TEST_F(WalletTest, AnEmptyPileGivesNothingBackAndTheButtonFollowsTheWholeHand) {
    Offer({{10, 1}});
    TapSlot(10);
    TapPile(true);  // no coins: the note stays, and so does the button
    EXPECT_EQ(wallet->GetAddedCurrency(), 10);
    EXPECT_TRUE(Active("Confirm"));
    TapPile(false);
    EXPECT_FALSE(Active("Confirm"));
    // The button is switched on by hand while the hand is empty. The next take-back finds no coin,
    // so it can pass only if the button is set from the total even when nothing is removed.
    wallet->confirmButton->SetActive(true);
    TapPile(true);  // an empty hand hides the button even when nothing came back
    EXPECT_FALSE(Active("Confirm"));
}

TEST_F(WalletTest, ResetEmptiesTheHandAtOnceAndLeavesTheSlotsToTheNextRound) {
    Offer({{1, 2}, {20, 2}});
    TapSlot(1);
    TapSlot(20);
    // Copied after the two taps, so it holds one 1 and one 20. The reset must keep these reduced
    // counts and not return the cleared pieces to their slots.
    const std::vector<int> counts = wallet->availableCurrencies;
    wallet->ResetWallet();
    EXPECT_EQ(wallet->GetAddedCurrency(), 0);
    EXPECT_EQ(wallet->numCoinsAdded, 0);
    EXPECT_EQ(wallet->numCurrenciesAdded, 0);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(wallet->availableCurrencies, counts);
    // A single frame is far shorter than a flight, so pieces that are gone after it were removed
    // and not sent back.
    Frames(1);
    EXPECT_EQ(world().FindAny("Coin1InHand"), nullptr) << "no flight back";
    EXPECT_EQ(world().FindAny("Note20InHand"), nullptr);
    TapPile(true);
    EXPECT_EQ(wallet->GetAddedCurrency(), 0) << "nothing left to take back";
}

TEST_F(WalletTest, ClearingTheHandAlsoClearsWhatItCounts) {
    Offer({{2, 2}});
    TapSlot(2);
    wallet->ClearAddedCurrencies();
    EXPECT_EQ(wallet->GetAddedCurrency(), 0);
    EXPECT_EQ(wallet->numCoinsAdded, 0);
    // A take-back after clearing must find neither a piece nor a leftover count, or the total
    // would move away from 0.
    TapPile(true);
    EXPECT_EQ(wallet->GetAddedCurrency(), 0) << "no total left over for money that is gone";
}

TEST_F(WalletTest, AValueWithoutASlotPutsNothingInTheHand) {
    Offer({{1, 2}});
    // No slot has the value 3, so there is no piece to tap and the wallet is called directly. The
    // stock of value 1 is checked afterwards to show that no other slot paid for it.
    wallet->OnCurrencyClicked(3, {0, 0, 0}, false);
    EXPECT_EQ(wallet->GetAddedCurrency(), 0);
    EXPECT_TRUE(InSpot(true).empty());
    EXPECT_EQ(wallet->availableCurrencies[0], 2);
}

// A scene that counts money itself gets the same report from a piece as the wallet does.
class CountingReceiver : public CurrencyReceiver {
    TT_COMPONENT(CountingReceiver)
public:
    // Each entry keeps the value, the position and the placed flag in the order of the call; the
    // std::get indexes in the test rely on that order.
    std::vector<std::tuple<int, Vec3, bool>> reports;
    void OnCurrencyClicked(int value, Vec3 pos, bool isPlaced) override { reports.emplace_back(value, pos, isPlaced); }
};

TEST_F(WalletTest, APieceReportsToWhateverReceivesIt) {
    Offer({{50, 1}});
    auto* other = world().Create("Shop")->AddComponent<CountingReceiver>();
    auto* piece = world().FindAny("Note50")->GetComponent<CurrencyScript>();
    // Only this one piece is redirected. The wallet still has its stock of one 50, so its total
    // staying at 0 shows that the report went to the new receiver alone.
    piece->manager = other;
    TapSlot(50);
    ASSERT_EQ(other->reports.size(), 1u);
    EXPECT_EQ(std::get<0>(other->reports[0]), 50);
    EXPECT_EQ(std::get<1>(other->reports[0]), piece->gameObject()->position());
    EXPECT_FALSE(std::get<2>(other->reports[0]));
    EXPECT_EQ(wallet->GetAddedCurrency(), 0);
}

}  // namespace
}  // namespace tt::test
