/*
 * Checks that a hand puts its fingertip, not its centre, on a target plus an offset, whether hand
 * and target lie on the canvas or in the world. SetUp lays out the scene and runs one frame; each
 * test then starts a pointing, a cycle or a drag and samples positions after waits built from the
 * hand's own timings. Comparisons are made in the canvas's design coordinates, into which the
 * camera converts world points.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "widgets/PointingHand.h"

namespace tt::test {
namespace {

// A canvas with two buttons' places and a UI hand, and a world object to point at.
class PointingHandTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* cam = world().Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        canvas = world().Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->Stretch();
        up = Place("Up", {300, 100});
        down = Place("Down", {500, 100});
        hand = Place("Hand", {0, 0})->AddComponent<PointingHand>();
        hand->offset = {10, 0};
        ball = world().Create("Ball");
        ball->SetPosition({2, 1, 0});
        Frames(1);
    }
    GameObject* Place(const char* name, Vec2 at) {
        GameObject* go = world().Create(name, canvas);
        auto* rt = go->AddComponent<RectTransform>();
        // All places share one anchor, so Up and Down lie 200 apart at equal height.
        rt->SetAnchor({0, 0});
        rt->anchoredPosition = at;
        rt->sizeDelta = {100, 100};
        return go;
    }
    static Vec2 Centre(GameObject* go) { return go->GetComponent<RectTransform>()->DesignCenter(); }
    // Adds the fingertip unturned, so it holds only for a UI hand without rotation.
    Vec2 Fingertip() { return Centre(hand->gameObject()) + hand->fingertip; }
    static void ExpectNear(Vec2 a, Vec2 b) {
        EXPECT_NEAR(a.x, b.x, 0.5f);
        EXPECT_NEAR(a.y, b.y, 0.5f);
    }

    GameObject* canvas = nullptr;
    GameObject* up = nullptr;
    GameObject* down = nullptr;
    GameObject* ball = nullptr;
    PointingHand* hand = nullptr;
};

TEST_F(PointingHandTest, RestsItsFingertipOnTheTargetAndBobsBackFromIt) {
    hand->PointAt(up);
    EXPECT_TRUE(hand->IsPointing());
    ExpectNear(Fingertip(), Centre(up) + hand->offset);
    Wait(hand->bobSeconds);  // the far end of a bob
    ExpectNear(Fingertip(), Centre(up) + hand->offset + hand->bobTravel);
    Wait(hand->bobSeconds);
    ExpectNear(Fingertip(), Centre(up) + hand->offset);

    // Turned upside down it points from above: fingertip and bob turn with it.
    hand->gameObject()->SetLocalRotation(180);
    // Hiding first makes the next PointAt a new start instead of a continued one.
    hand->Hide();
    hand->PointAt(up);
    // At 180 degrees the tip lies at centre minus fingertip, so a tip on the target puts the
    // centre at target + offset + fingertip.
    ExpectNear(Centre(hand->gameObject()), Centre(up) + hand->offset + hand->fingertip);
}

TEST_F(PointingHandTest, TakesTurnsOnSeveralTargetsSkipsHiddenOnesAndHidesWithTheLast) {
    hand->PointAt({up, down});
    EXPECT_EQ(hand->Target(), up);
    // Covers the stay on Up and the glide to Down, with 0.05 s to spare.
    Wait(hand->dwellSeconds + hand->glideSeconds + 0.05);
    EXPECT_EQ(hand->Target(), down);
    hand->PointAt({up, down});  // asked again: the cycle goes on, not back to the first
    EXPECT_EQ(hand->Target(), down);
    Wait(hand->dwellSeconds);
    EXPECT_EQ(hand->Target(), up);

    up->SetActive(false);
    // One frame is enough for the hand to leave a target that was switched off; it does not sit
    // out the dwell.
    Frames(1);
    EXPECT_EQ(hand->Target(), down);
    Wait(hand->dwellSeconds + 0.1);
    EXPECT_EQ(hand->Target(), down) << "nothing else to go to";
    down->SetActive(false);
    Frames(1);
    EXPECT_FALSE(hand->IsPointing());
    EXPECT_FALSE(hand->gameObject()->activeSelf());

    hand->PointAt(up);  // inactive: stays hidden
    EXPECT_FALSE(hand->gameObject()->activeSelf());
}

TEST_F(PointingHandTest, ADragCarriesFromOneToTheOtherAndStartsAgain) {
    // Must be longer than dragSeconds, since the last wait below is the difference of the two.
    hand->dwellSeconds = 1.5f;
    hand->ShowDrag(up, down);
    ExpectNear(Fingertip(), Centre(up) + hand->offset);
    // Half a drag after the first stay the tip is on its way; the 20 units of margin at each end
    // keep the check from depending on the exact path.
    Wait(hand->dwellSeconds + hand->dragSeconds / 2);
    const Vec2 halfway = Fingertip() - hand->offset;
    EXPECT_GT(halfway.x, Centre(up).x + 20);
    EXPECT_LT(halfway.x, Centre(down).x - 20);
    EXPECT_NEAR(halfway.y, Centre(up).y, 0.5f) << "no bob while carrying";
    Wait(hand->dragSeconds / 2 + 0.05);
    ExpectNear(Fingertip(), Centre(down) + hand->offset);
    // The waits now sum to 2 * dwellSeconds + 0.05 = 3.05 s, by which time the drag has begun
    // again at Up.
    Wait(hand->dwellSeconds - hand->dragSeconds);
    ExpectNear(Fingertip(), Centre(up) + hand->offset);  // back at the start at once, not gliding
}

TEST_F(PointingHandTest, CrossesBetweenTheCanvasAndTheWorld) {
    hand->PointAt(ball);
    ExpectNear(Fingertip(), Camera::main()->WorldToDesign(ball->position().xy()) + hand->offset);

    // This hand has no RectTransform: its fingertip is in world units, and the resulting tip goes
    // through the camera to be compared with Down.
    auto* worldHand = world().Create("WorldHand")->AddComponent<PointingHand>();
    worldHand->fingertip = {0, 0.5f};
    worldHand->PointAt(down);
    const Vec2 tip = worldHand->gameObject()->position().xy() + worldHand->fingertip;
    ExpectNear(Camera::main()->WorldToDesign(tip), Centre(down));
}

}  // namespace
}  // namespace tt::test
