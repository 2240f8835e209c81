// The toy car: its two buttons, the torque on the front wheel, the engine's cadence, the
// switch that turns driving off, its meadow and the way back.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/ShellFixture.h"
#include "games/apples/CarControlScript.h"
#include "games/apples/ToyCarScene.h"
#include "platform/physics/Rigidbody2D.h"

namespace tt::test {
namespace {

// Loads the toy car scene afresh for each test, drives the car through scripted presses or its own
// button handlers, and reads back its flags, wheel spin, speed and position. SetUp keeps a raw
// pointer into that scene and lets a second pass, so that no test measures a car still dropping
// onto its wheels. EngineFrames advances the world itself and remembers in heard which sources
// were sounding, so successive calls within a test carry on from one another.
class ToyCarTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        Load("toycar");
        car = world().FindObjectOfType<CarControlScript>();
        ASSERT_NE(car, nullptr);
        Wait(1);  // settled on its wheels
    }
    GameObject* Body() { return car->gameObject(); }
    float Speed() { return Body()->GetComponent<Rigidbody2D>()->velocity().x; }
    // Frames on which a new engine sound started, counted from 1, over `frames` frames.
    std::vector<int> EngineFrames(int frames) {
        std::vector<int> out;
        for (int f = 1; f <= frames; ++f) {
            Frames(1);
            std::set<const AudioSource*> now;
            for (AudioSource* s : Effects())
                if (s->clip == car->engineSFX) now.insert(s);
            // A start is a source that plays the engine clip now and did not one frame earlier, so
            // a long sound counts once.
            for (const AudioSource* s : now)
                if (!heard.count(s)) out.push_back(f);
            // Replaced, not merged: a source that falls silent and sounds again later counts as a
            // new start.
            heard = now;
        }
        return out;
    }
    CarControlScript* car = nullptr;
    std::set<const AudioSource*> heard;
};

TEST_F(ToyCarTest, TheButtonsSetAndClearTheDriveAtOnce) {
    struct Step {
        const char* line;
        bool moving, forward;
    };
    // The steps run on one car without a reset. A release clears isMoving only, so isMoveFWD keeps
    // the last direction: true after forward, false after backward.
    for (Step s : {Step{"press ForwardButton", true, true}, Step{"release", false, true},
                   Step{"press BackwardButton", true, false}, Step{"release", false, false}}) {
        Run(s.line);
        EXPECT_EQ(car->isMoving, s.moving) << s.line;
        EXPECT_EQ(car->isMoveFWD, s.forward) << s.line;
    }
    // Backward pressed while forward is held turns the car round at once.
    car->ForwardDown();
    car->BackwardDown();
    EXPECT_TRUE(car->isMoving);
    EXPECT_FALSE(car->isMoveFWD);
    // One release ends the drive although two presses came before it; presses are not counted.
    car->OnButtonUp();
    EXPECT_FALSE(car->isMoving);
}

TEST_F(ToyCarTest, ForwardTurnsTheFrontWheelClockwiseAndTheCarRollsRightThenStops) {
    const float start = Body()->position().x;
    Run("press ForwardButton");
    Wait(0.8);
    EXPECT_LT(car->frontWheelRB->angularVelocity(), -90) << "clockwise";
    EXPECT_GT(Speed(), 0.5f);
    Run("release");
    // Taken at the release, because the car rolls on afterwards and the distance must have been
    // gained while the button was held.
    const float released = Body()->position().x;
    EXPECT_GT(released, start + 0.4f);
    Wait(3);
    EXPECT_NEAR(Speed(), 0, 0.05f) << "rolled out";
    const float stopped = Body()->position().x;
    // A further second catches a slow creep: a speed of 0.04 passes the check above but would
    // shift the car 0.04, twice what is allowed here.
    Wait(1);
    EXPECT_NEAR(Body()->position().x, stopped, 0.02f);

    Run("press BackwardButton");
    Wait(0.8);
    Run("release");
    EXPECT_GT(car->frontWheelRB->angularVelocity(), 0) << "anticlockwise";
    // Measured from where the forward run ended, not from start.
    EXPECT_LT(Body()->position().x, stopped - 0.4f);
}

TEST_F(ToyCarTest, HeldDownForLongTheCarStaysInItsMeadow) {
    // Both directions share one scene, so the backward hold begins wherever the forward one left
    // the car.
    for (const char* button : {"press ForwardButton", "press BackwardButton"}) {
        Run(button);
        Wait(12);
        Run("release");
        Wait(3);
        const Vec3 at = Body()->position();
        SCOPED_TRACE(button);
        EXPECT_LT(std::abs(at.x), 8.9f);
        // The ground's height depends on x, so it is looked up under the car; the fixed limit of
        // 0.5 catches a car thrown into the air.
        EXPECT_GT(at.y, ToyCarScene::GroundY(at.x) - 0.2f) << "on the ground, not through it";
        EXPECT_LT(at.y, 0.5f);
    }
}

// At 60 frames a second the time held passes 0.12 s on every eighth frame.
TEST_F(ToyCarTest, TheEngineSoundsWhenHeldTimeFirstExceedsTheIntervalAndKeepsItsCount) {
    // The handler is called directly, so the press spends no frame and frame 1 is the first one
    // held.
    car->ForwardDown();
    // Seven frames make 0.117 s and eight make 0.133 s. The timer restarts from zero after a
    // sound; carrying the extra 0.013 s over would bring the second sound at frame 15.
    EXPECT_EQ(EngineFrames(33), (std::vector<int>{8, 16, 24, 32}));
    car->OnButtonUp();
    EXPECT_TRUE(EngineFrames(20).empty());
    EXPECT_GT(car->sfxTimer, 0) << "kept over the pause";
    car->BackwardDown();
    // Frame 33 left 1/60 s on the timer, so seven more frames make 0.133 s. A timer cleared by the
    // release would give frame 8.
    EXPECT_EQ(EngineFrames(8), (std::vector<int>{7})) << "the time held before counts";
}

TEST_F(ToyCarTest, WithInputOffTheButtonsStillSetTheFlagsButNothingMoves) {
    car->IsInputEnabled(false);
    EXPECT_FALSE(car->IsInputEnabled());
    const float start = Body()->position().x;
    Run("press ForwardButton");
    EXPECT_TRUE(car->isMoving);
    // With driving on, sixty held frames would have started seven sounds.
    EXPECT_TRUE(EngineFrames(60).empty());
    EXPECT_NEAR(Body()->position().x, start, 0.02f);
    // The timer must stand still too, or the first sound after switching input on again would come
    // early.
    EXPECT_FLOAT_EQ(car->sfxTimer, 0);
    Run("release");
}

TEST_F(ToyCarTest, FlowersBloomWhenTheCarReachesThem) {
    EXPECT_FALSE(world().FindAny("FlowerRight1Bloom")->activeInHierarchy());
    EXPECT_TRUE(world().FindAny("FlowerRight1Bud")->activeInHierarchy());
    Run("press ForwardButton");
    Wait(2);
    Run("release");
    EXPECT_TRUE(world().FindAny("FlowerRight1Bloom")->activeInHierarchy());
    EXPECT_FALSE(world().FindAny("FlowerRight1Bud")->activeInHierarchy());
    // The flower on the other side stays a bud, which shows that the car's arrival opens flowers
    // and not the time passed.
    EXPECT_FALSE(world().FindAny("FlowerLeft1Bloom")->activeInHierarchy());
}

TEST_F(ToyCarTest, BackKeyAndBackButtonReturnToThePreviousScene) {
    for (const char* how : {"key back", "tap BackButton"}) {
        // Set before each load, since both ways back are expected to lead to the screen named
        // here.
        GameManager::Instance().SetPreviousScreen("menuscreen");
        Load("toycar");
        Run(how);
        Frames(2);
        EXPECT_EQ(SceneManager::activeSceneName(), "menuscreen") << how;
    }
}

}  // namespace
}  // namespace tt::test
