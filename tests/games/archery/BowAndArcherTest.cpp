// Arrow draw and flight, the archer's limits, the lift's spring and the aiming line's dots.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "games/archery/ArrowPlayerScript.h"
#include "games/archery/ArrowScript.h"
#include "games/archery/LifterScript.h"
#include "games/archery/ShootDottedLineScript.h"

namespace tt::test {
namespace {

// Checks the moving parts around the bow by setting up one object at a time, running frames and
// comparing positions or scales with worked values. Settings are made before the first frame,
// because the scripts take their starting values then, such as the arrow's initial x, the lift's
// height range and the number of dots. After that the tests call the scripts as a button or the
// game would and let time pass. The cases lean on edges: overshooting steps, zero or negative
// speed, an empty height range and a dot exactly at the end.
class BowAndArcherTest : public EngineFixture {
protected:
    ArrowScript* MakeArrow(float x) {
        GameObject* go = world().Create("Arrow");
        go->tag = "Arrow";
        go->SetPosition({x, 1, 0});
        auto* arrow = go->AddComponent<ArrowScript>();
        // Set before the frame below, so that the arrow takes its current x as initXPos, the point
        // that a draw starts from and a release returns to.
        arrow->forceInitPositionOnStart = true;
        Frames(1);
        return arrow;
    }
};

TEST_F(BowAndArcherTest, FullDrawStopsExactlyAtPullLength) {
    ArrowScript* arrow = MakeArrow(2);
    EXPECT_FLOAT_EQ(arrow->initXPos, 2);
    arrow->StartPulling();
    Wait(0.2);
    EXPECT_TRUE(arrow->IsPulling());
    // The draw covers 0.1 in 0.2 s, or 0.5 units a second, so the full length of 0.2 is reached
    // after about 0.4 s. The next wait runs well past that and shows that the arrow does not
    // overshoot.
    EXPECT_NEAR(arrow->gameObject()->position().x, 2 - 0.1f, 0.01f);
    Wait(1);
    EXPECT_FALSE(arrow->IsPulling());
    EXPECT_TRUE(arrow->isPulledMaximum);
    EXPECT_FLOAT_EQ(arrow->gameObject()->position().x, 2 - 0.2f);

    arrow->StartPulling();  // a full draw is not started again
    EXPECT_FALSE(arrow->IsPulling());
    arrow->ReleasePulling();
    EXPECT_FLOAT_EQ(arrow->gameObject()->position().x, 2);
    EXPECT_FALSE(arrow->isPulledMaximum);
}

TEST_F(BowAndArcherTest, ShotArrowFliesRightAtItsSpeedAndKeepsItsHeight) {
    struct Case {
        float speed;
        float expectedTravel;
    };
    // A negative speed must leave the arrow where it is and not send it backwards.
    for (Case c : {Case{10, 10}, Case{0, 0}, Case{-5, 0}}) {
        ArrowScript* arrow = MakeArrow(0);
        arrow->ArrowSpeed = c.speed;
        arrow->StartMoving();
        EXPECT_TRUE(arrow->IsLeftBow());
        Wait(1);
        // At speed 10 one frame of a sixtieth of a second covers about 0.17, so the tolerance of
        // 0.02 would reveal a single frame too many or too few.
        EXPECT_NEAR(arrow->gameObject()->position().x, c.expectedTravel, 0.02f) << "speed " << c.speed;
        EXPECT_FLOAT_EQ(arrow->gameObject()->position().y, 1);
        arrow->StopMoving();
        float x = arrow->gameObject()->position().x;
        Wait(0.5);
        EXPECT_FLOAT_EQ(arrow->gameObject()->position().x, x);
        EXPECT_TRUE(arrow->IsLeftBow());  // never cleared
        world().Destroy(arrow->gameObject());
    }
}

TEST_F(BowAndArcherTest, ArcherStaysWithinLimitsEvenWithHugeSteps) {
    GameObject* go = world().Create("Archer");
    auto* archer = go->AddComponent<ArrowPlayerScript>();
    archer->yMoveLimits = {-2, 3};
    // 500 / 60 is about 8.3 units a frame, while the limits are only 5 apart.
    archer->maxMoveSpeed = 500;  // one frame overshoots the whole range
    Frames(1);

    archer->OnMoveButtonDown(true);
    engine->Frame(1.0);  // longer than the frame cap
    EXPECT_FLOAT_EQ(go->position().y, 3);
    // The direction is switched without a release in between, so the later press has to replace
    // the earlier one.
    archer->OnMoveButtonDown(false);
    Frames(1);
    EXPECT_FLOAT_EQ(go->position().y, -2);
    archer->OnMoveButtonUp();
    Frames(3);
    EXPECT_FLOAT_EQ(go->position().y, -2);
}

TEST_F(BowAndArcherTest, DisabledArcherIgnoresHeldButtonUntilEnabledAgain) {
    GameObject* go = world().Create("Archer");
    go->SetPosition({-6, 0, 0.5f});
    auto* archer = go->AddComponent<ArrowPlayerScript>();
    archer->yMoveLimits = {-2, 3};
    Frames(1);
    archer->isEnabled = false;
    archer->OnMoveButtonDown(true);
    Wait(0.5);
    EXPECT_FLOAT_EQ(go->position().y, 0);
    archer->isEnabled = true;  // the button is still held
    Wait(0.5);
    // Half a second moves the archer by 1, which is 2 units a second. The tolerance of 0.04 allows
    // for one frame, about 0.033. Movement made up for the disabled time would give 2 instead.
    EXPECT_NEAR(go->position().y, 1, 0.04f);
    EXPECT_FLOAT_EQ(go->position().x, -6);
    EXPECT_FLOAT_EQ(go->position().z, 0.5f);
}

TEST_F(BowAndArcherTest, LiftFollowsArcherAndSpringScaleStaysInRange) {
    GameObject* archer = world().Create("Archer");
    GameObject* spring = world().Create("Spring");
    GameObject* liftGo = world().Create("Lift");
    liftGo->SetPosition({-6, 0, 0});
    auto* lift = liftGo->AddComponent<LifterScript>();
    lift->playerObj = archer;
    lift->playerPosOffset = -1;
    lift->liftSpring = spring;
    lift->minPosY = -3;
    lift->maxPosY = 2;
    lift->liftMinScale = 0.2f;
    lift->liftMaxScale = 4;
    Frames(1);
    EXPECT_FLOAT_EQ(lift->maxDistance, 5);

    struct Case {
        float archerY, springScale;
    };
    // The spring scale runs from 0.2 to 4 as the lift rises from -3 to 2. With the archer at 0.5
    // the lift is at -0.5, halfway up, giving 0.2 + 0.5 * 3.8 = 2.1. Beyond the range the scale is
    // held at its limit, but the lift itself keeps following: an archer at -10 puts it at -11.
    for (Case c : {Case{-10, 0.2f}, Case{-2, 0.2f}, Case{0.5f, 2.1f}, Case{3, 4}, Case{40, 4}}) {
        archer->SetPosition({-6, c.archerY, 0});
        Frames(1);
        EXPECT_FLOAT_EQ(liftGo->position().y, c.archerY - 1);
        EXPECT_FLOAT_EQ(liftGo->position().x, -6);
        EXPECT_NEAR(spring->localScale().y, c.springScale, 1e-4f) << "archer at " << c.archerY;
        EXPECT_FLOAT_EQ(spring->localScale().x, 1);
    }
}

TEST_F(BowAndArcherTest, LiftWithoutHeightRangeKeepsSpringFinite) {
    GameObject* archer = world().Create("Archer");
    GameObject* spring = world().Create("Spring");
    auto* lift = world().Create("Lift")->AddComponent<LifterScript>();
    lift->playerObj = archer;
    lift->liftSpring = spring;
    // Equal heights make the range zero, so a plain division by it would give no finite scale. The
    // minimum scale is expected instead.
    lift->minPosY = lift->maxPosY = 1;
    lift->liftMinScale = 0.5f;
    lift->liftMaxScale = 2;
    Frames(2);
    EXPECT_FLOAT_EQ(spring->localScale().y, 0.5f);
}

TEST_F(BowAndArcherTest, DotsStreamRightAndWrapOnlyBeyondTheEnd) {
    struct Case {
        float startX, speed, expectedX;
    };
    // Zero speed tests the wrap apart from the movement: a dot exactly at 4 stays, one at 4.5 goes
    // back to the line's own x of -4. The dot from 3.99 moves 0.1 to 4.09 and wraps in the same
    // frame, landing on -4 without keeping the overshoot of 0.09.
    for (Case c : {Case{0, 6, 0.1f}, Case{4, 0, 4}, Case{4.5f, 0, -4}, Case{3.99f, 6, -4}}) {
        GameObject* line = world().Create("ShootLine");
        line->SetPosition({-4, 1, 0});
        GameObject* end = world().Create("End", line);
        end->SetPosition({4, 1, 0});
        GameObject* dot = world().Create("Dot", line);
        dot->SetPosition({c.startX, 1, 0});
        auto* script = line->AddComponent<ShootDottedLineScript>();
        script->dotsSpeed = c.speed;
        script->endPos = end;
        script->trails.emplace_back(dot);
        Frames(1);  // starts and moves once
        EXPECT_EQ(script->numTrails, 1);
        EXPECT_NEAR(dot->position().x, c.expectedX, 1e-4f) << "dot from " << c.startX;
        EXPECT_FLOAT_EQ(dot->position().y, 1);
        world().Destroy(line);
        Frames(1);
    }
}

}  // namespace
}  // namespace tt::test
