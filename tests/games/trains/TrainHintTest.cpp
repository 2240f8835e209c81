// The pointing hand of a first game: what to drag, then what to press, then it goes.
#include <gtest/gtest.h>

#include "TrainsFixture.h"
#include "games/trains/TrainHintScript.h"
#include "platform/anim/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace tt::test {
namespace {

// Follows the hint hand through the opening round by comparing where its fingertip points with the
// wagons and buttons. SetUp loads the scene and finds the hand but does not wait, so a test can
// still see it hidden before play begins. Two lessons are tracked apart, the drag and the go
// press, and the tests take them in both orders: the hand goes only when both are learned.
class TrainHintTest : public TrainsFixture {
protected:
    void SetUp() override {
        TrainsFixture::SetUp();
        LoadTrains();
        hand = world().FindAny("HintHand");
        ASSERT_NE(hand, nullptr);
    }
    // Where the fingertip is now, in world units.
    Vec2 Fingertip() {
        // The hand is placed in design units and the wagons in world units; `fingertip` is the
        // offset from the hand's anchor to the point that matters.
        const Vec2 design = hand->GetComponent<RectTransform>()->anchoredPosition + m->hint->fingertip;
        return Camera::main()->DesignToWorld(design);
    }
    GameObject* hand = nullptr;
};

TEST_F(TrainHintTest, TheHandShowsADragThenAGoPressInTheFirstRoundOnly) {
    EXPECT_FALSE(hand->activeSelf()) << "nothing to point at while the trains pull in";
    ASSERT_TRUE(WaitForPlay());
    ASSERT_TRUE(hand->activeSelf());
    // It starts on the last wagon of a train with too many.
    int from = -1;
    // The first train with a surplus, the same choice SolveRound makes.
    for (int i = 0; i < 3 && from < 0; ++i)
        if (Wagons(i) > Target(i)) from = i;
    ASSERT_GE(from, 0);
    Frames(1);
    const Vec2 start = WagonAt(from, Wagons(from) - 1);
    const Vec2 off = Fingertip() - start;
    // Squared distance, so the fingertip may be about 0.3 world units off.
    EXPECT_LT(off.x * off.x + off.y * off.y, 0.1f);
    EXPECT_TRUE(Tweens::IsTweening(hand));

    SolveRound();
    EXPECT_TRUE(m->hint->DragLearned());
    ASSERT_TRUE(hand->activeSelf()) << "every train is right now: the hand points at a go button";
    const Rect button = *world().FindAny("GoButton0")->GetComponent<RectTransform>()->Bounds();
    Wait(0.5);
    EXPECT_TRUE(button.Contains(Camera::main()->WorldToDesign(Fingertip())));

    PressGo(1);
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_TRUE(m->hint->GoLearned());
    // The other two trains must leave as well, or the second round never starts.
    PressGo(0);
    PressGo(2);
    ASSERT_TRUE(WaitUntil([&] { return m->currentRound == 1; }, 5));
    ASSERT_TRUE(WaitForPlay());
    EXPECT_FALSE(hand->activeSelf()) << "the second round needs no hand";
}

TEST_F(TrainHintTest, AGoPressBeforeAnyDragLeavesTheDragHintUp) {
    ASSERT_TRUE(WaitForPlay());
    int wrong = 0;
    while (Wagons(wrong) == Target(wrong)) ++wrong;
    PressGo(wrong);
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_TRUE(m->hint->GoLearned());
    SolveRound();
    EXPECT_FALSE(hand->activeSelf()) << "both moves are known now";
}

}  // namespace
}  // namespace tt::test
