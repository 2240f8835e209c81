// Round rules of the train scene: the round data and its shuffle, judging a go press, the
// score and its flying stars, the posts' signals, the step to the next round.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "TrainsFixture.h"
#include "games/trains/CollectStarManagerScript.h"
#include "games/trains/CollectingStarScript.h"
#include "games/trains/TrainsScene.h"
#include "platform/ui/Text.h"
#include "widgets/NumberScript.h"

namespace tt::test {
namespace {

// Checks the rules of a round on the loaded scene, mostly by forcing a state and then pressing a
// real go button. SetCount skips the dragging, Signal turns a post into a short string to compare,
// and StarsInFlight counts the busy stars of the pool. SetUp does not wait for the trains, so a
// test that presses anything calls WaitForPlay first. The score changes at two moments: at once on
// a wrong press, but only on landing for a right one.
class TrainRoundsTest : public TrainsFixture {
protected:
    void SetUp() override {
        TrainsFixture::SetUp();
        ASSERT_NE(LoadTrains(), nullptr);
    }
    // As a round's set-up would leave the train.
    void SetCount(int i, int n) {
        // -1 is what a full train holds after set-up; with a smaller count SetNumberOfWagons puts
        // the first free slot here instead. Clearing it drops whatever earlier moves left behind.
        Train(i)->blankWagonId = -1;
        Train(i)->SetNumberOfWagons(n);
    }
    std::string Score() { return m->scoreText->text; }
    // Trains 0, 1 and 2 take their counts from x, y and z of a round's entry.
    static int At(Vec3 v, int i) { return static_cast<int>(i == 0 ? v.x : i == 1 ? v.y : v.z); }
    CollectStarManagerScript* Pool() { return m->collectStarsManager.get(); }
    int StarsInFlight() {
        int n = 0;
        for (const auto& s : Pool()->collectingStars) n += s->isCollecting;
        return n;
    }
    // The lamps and symbols of a post: R Y G lit or '-', digit '#' shown or '.', tick, cross.
    std::string Signal(int i) {
        TrafficPost* p = Post(i);
        auto on = [](const Ref<GameObject>& go, char c) { return go->activeSelf() ? c : '-'; };
        // Always seven characters, so whole signals can be compared: "--G .v-" is green lit, digit
        // hidden, tick shown, no cross.
        std::string s{on(p->redGlow, 'R'), on(p->yellowGlow, 'Y'), on(p->greenGlow, 'G'), ' '};
        // The digit is hidden by scaling it to zero, not by switching its object off, so
        // activeSelf would not tell.
        s += p->numberScript->gameObject()->localScale().x > 0 ? '#' : '.';
        s += on(p->correctSymbol, 'v');
        s += on(p->wrongSymbol, 'x');
        return s;
    }
};

TEST_F(TrainRoundsTest, ShuffleMovesRoundsInPairs) {
    std::set<std::vector<float>> orders;
    for (int seed = 0; seed < 8; ++seed) {
        Random::Seed(seed);
        m->wagonCountData.clear();
        m->targetCountData.clear();
        for (int k = 0; k < 6; ++k) {
            // Each target's x is its wagon entry's x plus 10, so a broken pair shows: wagons 3
            // must still sit beside target 13 after the shuffle.
            m->wagonCountData.push_back({static_cast<float>(k), 1, 2});
            m->targetCountData.push_back({static_cast<float>(k + 10), 3, 4});
        }
        m->targetCountData.push_back({99, 99, 99});  // unpaired: stays last
        m->ShuffleCountData();
        std::vector<float> order;
        for (size_t k = 0; k < 6; ++k) {
            EXPECT_EQ(m->targetCountData[k].x, m->wagonCountData[k].x + 10) << "pair at " << k;
            order.push_back(m->wagonCountData[k].x);
        }
        EXPECT_EQ(m->targetCountData.back().x, 99);
        // Sorting gives 0 to 5 back only if no round was lost or doubled.
        std::vector<float> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<float>{0, 1, 2, 3, 4, 5}));
        orders.insert(order);
    }
    // One seed might return the starting order, so the test only asks that eight seeds do not all
    // agree.
    EXPECT_GT(orders.size(), 1u) << "the rounds come in a new order";
}

TEST_F(TrainRoundsTest, ARoundWithoutDataLeavesTheTrainsAsTheyAre) {
    ASSERT_TRUE(WaitForPlay());
    const int before = Wagons(0);
    // Leaves wagons for round 1 but no target, so the set-up has half of an entry and must change
    // nothing.
    m->targetCountData.resize(1);
    m->currentRound = 1;
    m->SetNumberOfWagonsAndNumbers();
    EXPECT_EQ(Wagons(0), before);
    EXPECT_FALSE(Train(0)->IsLeaving());
    EXPECT_TRUE(Active("GoButton0"));
}

TEST_F(TrainRoundsTest, EveryRoundOfTheSceneCanBeSolved) {
    ASSERT_GE(m->wagonCountData.size(), static_cast<size_t>(m->maxNumOfRounds));
    ASSERT_EQ(m->wagonCountData.size(), m->targetCountData.size());
    std::set<std::vector<int>> distinct;
    for (size_t k = 0; k < m->wagonCountData.size(); ++k) {
        const Vec3 c = m->wagonCountData[k], t = m->targetCountData[k];
        SCOPED_TRACE("round entry " + std::to_string(k));
        EXPECT_EQ(c.x + c.y + c.z, t.x + t.y + t.z) << "wagons only move between trains";
        for (float n : {c.x, c.y, c.z}) {
            // A train may start empty, but no post asks for zero: the target's lower limit below
            // is 1.
            EXPECT_GE(n, 0);
            EXPECT_LE(n, TrainsScene::kSlotsPerTrain);
        }
        for (float n : {t.x, t.y, t.z}) {
            EXPECT_GE(n, 1);
            EXPECT_LE(n, TrainsScene::kSlotsPerTrain);
        }
        EXPECT_FALSE(c.x == t.x && c.y == t.y && c.z == t.z) << "something to do";
        distinct.insert({static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.z)});
    }
    EXPECT_GE(distinct.size(), 3u);
}

TEST_F(TrainRoundsTest, TrainsPullInThenTheNumbersGrowAndTheButtonsAppear) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Active("GoButton" + std::to_string(i)));
        EXPECT_EQ(Signal(i), "-Y- .--");
        EXPECT_EQ(Post(i)->ShownText(), "");
    }
    EXPECT_LT(Train(0)->gameObject()->position().x, -10) << "coming in from the left";
    ASSERT_TRUE(WaitForPlay());
    // WaitForPlay returns as soon as the buttons are up, when the digits may still be at scale
    // zero and Signal would read '.'.
    Wait(0.6);  // the digits grow in
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Signal(i), "R-- #--");
        EXPECT_NEAR(Train(i)->gameObject()->position().x, 0, 1e-4);
        EXPECT_EQ(Post(i)->ShownText(), std::to_string(Target(i)));
        EXPECT_EQ(Wagons(i), At(m->wagonCountData[0], i));
        EXPECT_EQ(Target(i), At(m->targetCountData[0], i));
    }
}

TEST_F(TrainRoundsTest, AGoPressIsRightExactlyWhenTheWagonsMatchThePost) {
    struct Case {
        int delta;  // wagons minus the post's number
        bool right;
    };
    for (Case c : {Case{0, true}, Case{-1, false}, Case{1, false}}) {
        // A right press sends the train away, so each case needs a new scene.
        LoadTrains();
        ASSERT_TRUE(WaitForPlay());
        const int want = Target(1);
        // A post that asks for as many wagons as there are slots has no room for one too many, so
        // that case is passed over. One too few always fits, as targets start at 1.
        if (want + c.delta > TrainsScene::kSlotsPerTrain) continue;
        SetCount(1, want + c.delta);
        // Two stars leave room to see a loss: a wrong press shows 1, a right one still 2.
        m->numStarCollected = 2;
        Log::StartCapture();
        PressGo(1);
        SCOPED_TRACE("wagons " + std::to_string(want + c.delta) + " for " + std::to_string(want));
        EXPECT_TRUE(Log::Contains("Train Wagon Count " + std::to_string(want + c.delta)));
        EXPECT_TRUE(Log::Contains("Target Count " + std::to_string(want)));
        EXPECT_EQ(Train(1)->IsLeaving(), c.right);
        EXPECT_EQ(Active("GoButton1"), !c.right);
        EXPECT_EQ(Signal(1), c.right ? "--G .v-" : "R-- #-x");
        EXPECT_EQ(Playing(m->TrainWhistleSFX), c.right);
        EXPECT_EQ(Playing(m->WrongSFX), !c.right);
        EXPECT_EQ(StarsInFlight(), c.right ? 1 : 0);
        EXPECT_EQ(m->numStarCollected, c.right ? 2 : 1) << "a right star counts when it lands";
        for (int i : {0, 2}) EXPECT_FALSE(Train(i)->IsLeaving());
    }
}

TEST_F(TrainRoundsTest, AWrongPressCostsOneStarButNeverGoesBelowNothing) {
    ASSERT_TRUE(WaitForPlay());
    // Picks a count that is wrong whatever the shuffle gave: 2 for a target of 1, otherwise 1.
    SetCount(0, Target(0) == 1 ? 2 : 1);
    for (auto [before, after] : {std::pair{3, 2}, std::pair{1, 0}, std::pair{0, 0}}) {
        m->numStarCollected = before;
        PressGo(0);
        EXPECT_EQ(m->numStarCollected, after);
        EXPECT_EQ(Score(), std::to_string(after));
        EXPECT_TRUE(Playing(m->WrongSFX)) << "the gentle sound plays even with nothing to lose";
        EXPECT_TRUE(Active("TrafficPost0/Cross"));
    }
    // The cross goes by itself after a moment, and shows again on the next wrong press.
    Wait(2);
    EXPECT_FALSE(Active("TrafficPost0/Cross"));
    EXPECT_TRUE(Active("GoButton0"));
    PressGo(0);
    EXPECT_TRUE(Active("TrafficPost0/Cross"));
}

TEST_F(TrainRoundsTest, AStarFliesFromARightTrainToTheScoreAndCountsWhenItLands) {
    ASSERT_TRUE(WaitForPlay());
    // Makes the train right without a drag, so the star under test is the only one in the air.
    SetCount(2, Target(2));
    PressGo(2);
    ASSERT_EQ(StarsInFlight(), 1);
    CollectingStarScript* star = Pool()->collectingStars[0].get();
    EXPECT_TRUE(star->gameObject()->activeSelf());
    // The press has already let some time pass, hence the small tolerance.
    EXPECT_NEAR(star->gameObject()->position().x, Pool()->startPoints[2]->position().x, 0.05) << "at its train";
    EXPECT_EQ(Score(), "0");
    // The score badge moves while the star pops: the flight heads for where it is then.
    Wait(0.3);
    m->collectStarsManager->collectingStars[0]->endPoint->SetPosition({-6, 4, 0});
    // `isCollecting` drops when the star lands; position, score and sound are read only after
    // that.
    ASSERT_TRUE(WaitUntil([&] { return !star->isCollecting; }, 2));
    EXPECT_EQ(star->gameObject()->position(), Vec3(-6, 4, 0));
    EXPECT_FALSE(star->gameObject()->activeSelf());
    EXPECT_EQ(m->numStarCollected, 1);
    EXPECT_EQ(Score(), "1");
    EXPECT_TRUE(Playing(m->CollectStarSFX));
}

TEST_F(TrainRoundsTest, WithTheStarPoolInFlightARightTrainSendsNoStar) {
    // Three right trains now share two stars, so the third press finds none free. It must still
    // send its train off, and the score ends at 2.
    Pool()->collectingStars.resize(2);
    ASSERT_TRUE(WaitForPlay());
    for (int i = 0; i < 3; ++i) {
        SetCount(i, Target(i));
        PressGo(i);
    }
    EXPECT_EQ(StarsInFlight(), 2);
    ASSERT_TRUE(WaitUntil([&] { return StarsInFlight() == 0; }, 3));
    EXPECT_EQ(m->numStarCollected, 2);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Train(i)->IsLeaving()) << "all three still leave";
}

TEST_F(TrainRoundsTest, TheNextRoundStartsOnlyWhenTheLastTrainHasLeft) {
    ASSERT_TRUE(WaitForPlay());
    const Vec3 second = m->wagonCountData[1];
    SetCount(0, Target(0));
    SetCount(1, Target(1));
    PressGo(0);
    // Spaces the departures: after the next wait train 0 has had about 3.3 seconds and is gone,
    // while train 1 has had about 2 and is still rolling. That is why `numTrainsLeft` reads 1.
    Wait(1.3);
    PressGo(1);
    Wait(2);  // train 0 has gone, train 1 is on its way
    EXPECT_EQ(m->currentRound, 0);
    EXPECT_EQ(m->numTrainsLeft, 1);
    EXPECT_EQ(Signal(0), "--G .v-");
    SetCount(2, Target(2));
    PressGo(2);
    ASSERT_TRUE(WaitUntil([&] { return m->currentRound == 1; }, 4));
    // The counter starts again with each round; left at 3 it would spoil the count for the next
    // one.
    EXPECT_EQ(m->numTrainsLeft, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Signal(i), "-Y- .--") << "post " << i;
        EXPECT_FALSE(Active("GoButton" + std::to_string(i)));
        EXPECT_EQ(Wagons(i), At(second, i));
        EXPECT_EQ(Target(i), At(m->targetCountData[1], i));
    }
    EXPECT_TRUE(Playing(m->TrainWhistleSFX));
    EXPECT_TRUE(Playing(m->TrainEngineSFX));
    ASSERT_TRUE(WaitForPlay());
    // Only the lamps are compared, because the digit may still be growing at this moment.
    EXPECT_EQ(Signal(0).substr(0, 3), "R--");
}

TEST_F(TrainRoundsTest, APostKeepsItsNumberWhileItsDigitIsHidden) {
    // Both calls shrink the digit to nothing. The number itself must outlive that, since Value()
    // is what a train's wagons are compared with.
    for (auto hide : {&TrafficPost::HideNumber, &TrafficPost::ShowCorrectAnim}) {
        Post(0)->SetNumber(4);
        (Post(0)->*hide)();
        EXPECT_EQ(Post(0)->Value(), 4);
        EXPECT_EQ(Post(0)->numberScript->gameObject()->localScale().x, 0);
    }
}

}  // namespace
}  // namespace tt::test
