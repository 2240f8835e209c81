// Dragging wagons in the real scene with a finger: which wagon leaves, where the arrow goes,
// which train takes a dropped wagon, and when wagons ignore taps.
#include <gtest/gtest.h>

#include "TrainsFixture.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "widgets/DragWithMouse.h"

namespace tt::test {
namespace {

class WagonDragTest : public TrainsFixture {
protected:
    void SetUp() override {
        TrainsFixture::SetUp();
        LoadTrains();
        ASSERT_TRUE(WaitForPlay());
        // A known start: 3, 2 and 5 wagons.
        SetCounts({3, 2, 5});
    }
    // As a round's set-up would leave them.
    void SetCount(int i, int n) {
        Train(i)->blankWagonId = -1;
        Train(i)->SetNumberOfWagons(n);
    }
    void SetCounts(std::array<int, 3> counts) {
        for (int i = 0; i < 3; ++i) SetCount(i, counts[i]);
    }
    // Presses on a wagon of the train and lets go where it was taken.
    bool TapTakesAWagon(int train) {
        last_ = WagonAt(train, 0);
        Press(last_);
        const bool took = DragWagon()->activeSelf();
        Release();
        return took;
    }
    std::array<int, 3> Counts() { return {Wagons(0), Wagons(1), Wagons(2)}; }
    std::string Look(int train, int slot) {
        return Train(train)->wagons[slot]->gameObject()->GetComponent<SpriteRenderer>()->sprite;
    }
    GameObject* DragWagon() { return m->dragWagon.get(); }
};

TEST_F(WagonDragTest, DropsGoToTheTrainUnderTheFingerOrBackHome) {
    struct Case {
        const char* what;
        int from;
        std::vector<int> via;  // trains passed over before the end of the path
        int endOver;           // -1: released outside every train
        std::array<int, 3> after;
    };
    const Case cases[] = {
        {"outside every train", 0, {}, -1, {3, 2, 5}},
        {"over its own train", 0, {}, 0, {3, 2, 5}},
        {"over a train with room", 0, {}, 1, {2, 3, 5}},
        {"over a train with room, carried on out", 0, {1}, -1, {3, 2, 5}},
        {"over a full train", 0, {}, 2, {3, 2, 5}},
        {"from the full train to one with room", 2, {1}, 0, {4, 2, 4}},
        {"past a full train to one with room", 1, {2}, 0, {4, 1, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetCounts({3, 2, 5});
        const int slot = Wagons(c.from) - 1;
        const std::string look = Look(c.from, slot);
        std::vector<Vec2> path;
        for (int v : c.via) path.push_back(Over(v));
        path.push_back(c.endOver < 0 ? kOutside : Over(c.endOver));
        Carry(c.from, 0, path);
        EXPECT_FALSE(DragWagon()->activeSelf());
        EXPECT_EQ(Counts(), c.after);
        EXPECT_EQ(m->collidedTrainId, -1) << "the drop target clears when the dragged wagon goes";
        if (c.after[c.from] == slot + 1) {
            EXPECT_EQ(Look(c.from, slot), look) << "back in the slot it came from";
        }
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(Train(i)->arrowHighlight->activeSelf()) << "train " << i;
        for (int i = 0; i < 3; ++i)
            for (const auto& w : Train(i)->wagons) EXPECT_TRUE(w->boxCollider->enabled);
    }
}

TEST_F(WagonDragTest, TappingTheFrontWagonTakesTheLastAndTheDragWagonWearsItsLook) {
    const std::string third = Look(0, 2);
    last_ = WagonAt(0, 0);
    Press(last_);
    EXPECT_FALSE(Train(0)->wagons[2]->gameObject()->activeSelf());
    EXPECT_TRUE(Train(0)->wagons[0]->gameObject()->activeSelf());
    EXPECT_EQ(Train(0)->takenWagonID, 2);
    EXPECT_TRUE(Log::Contains("Wagon Object Clicked"));
    EXPECT_TRUE(DragWagon()->activeSelf());
    EXPECT_EQ(DragWagon()->GetComponent<SpriteRenderer>()->sprite, third);
    EXPECT_EQ(m->dragTrainID, 0);
    Frames(1);
    EXPECT_TRUE(Train(0)->arrowHighlight->activeSelf());
    EXPECT_EQ(Train(0)->arrowHighlight->position(), Train(0)->wagons[2]->gameObject()->position());

    // While it is carried, no box of any train can be tapped: a second finger takes nothing.
    for (int i = 0; i < 3; ++i)
        for (const auto& w : Train(i)->wagons) EXPECT_FALSE(w->boxCollider->enabled);
    MoveTo(Over(1));
    EXPECT_TRUE(Train(1)->arrowHighlight->activeSelf());
    EXPECT_EQ(Train(1)->arrowHighlight->position(), Train(1)->wagons[2]->gameObject()->position());
    EXPECT_FALSE(Train(0)->arrowHighlight->activeSelf());
    EXPECT_EQ(m->collidedTrainId, 1);
    Release();
    EXPECT_EQ(Look(1, 2), third) << "the added wagon looks like the one carried";
    EXPECT_TRUE(Log::Contains("Drop the Wagon - dragTrainID:0"));
    EXPECT_TRUE(Log::Contains("Collided Train ID:1"));

    // Taken again, the carried wagon still wears that look.
    last_ = WagonAt(1, 0);
    Press(last_);
    EXPECT_EQ(DragWagon()->GetComponent<SpriteRenderer>()->sprite, third);
    MoveTo(kOutside);
    Release();
    EXPECT_EQ(Look(1, 2), third);
}

TEST_F(WagonDragTest, AFullTrainShowsNoArrowAndIsNoTarget) {
    last_ = WagonAt(0, 0);
    Press(last_);
    MoveTo(Over(2));
    EXPECT_TRUE(Log::Contains("Train Trigger Enter ID:2"));
    EXPECT_FALSE(Train(2)->arrowHighlight->activeSelf());
    EXPECT_EQ(m->collidedTrainId, -1);
    Release();
    EXPECT_EQ(Counts(), (std::array<int, 3>{3, 2, 5}));
}

TEST_F(WagonDragTest, ATargetThatFilledUpMeanwhileSendsTheWagonHome) {
    last_ = WagonAt(0, 0);
    Press(last_);
    MoveTo(Over(1));
    ASSERT_EQ(m->collidedTrainId, 1);
    SetCount(1, 5);
    Release();
    EXPECT_EQ(Counts(), (std::array<int, 3>{3, 5, 5})) << "not lost on the full train";
}

TEST_F(WagonDragTest, WagonsIgnoreTapsWhileTrainsMove) {
    // A right train leaves: its wagons stay on it and it takes no wagon.
    SetCount(0, Target(0));
    PressGo(0);
    Frames(5);
    ASSERT_TRUE(Train(0)->IsLeaving());
    EXPECT_FALSE(TapTakesAWagon(0));
    EXPECT_EQ(Wagons(0), Target(0));
    last_ = WagonAt(1, 0);
    Press(last_);
    MoveTo(Over(0));
    EXPECT_FALSE(Train(0)->arrowHighlight->activeSelf());
    EXPECT_EQ(m->collidedTrainId, -1);
    Release();
    EXPECT_EQ(Wagons(1), 2) << "dropped over the leaving train, it goes home";
    EXPECT_EQ(Wagons(0), Target(0));
    EXPECT_TRUE(TapTakesAWagon(1)) << "the trains still standing go on as before";

    // The next round's trains pull in with wagons that ignore taps until all three stand.
    for (int i = 1; i < 3; ++i) {
        SetCount(i, Target(i));
        PressGo(i);
    }
    ASSERT_TRUE(WaitUntil([&] { return m->currentRound == 1; }, 5));
    Frames(60);
    EXPECT_FALSE(TapTakesAWagon(2));
    ASSERT_TRUE(WaitForPlay());
    EXPECT_TRUE(TapTakesAWagon(2));
}

}  // namespace
}  // namespace tt::test
