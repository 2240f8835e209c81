// The apple jump hero in the real meadow: jumping only from the ground through the foot
// sensor, the one jump left after running off an edge, turning at the hedges, the
// animation parameters and the forced run speed.
#include <gtest/gtest.h>

#include <cmath>

#include "AppleJumpFixture.h"
#include "games/applejump/AppleJumpLevels.h"
#include "games/applejump/GroundDetect.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace tt::test {
namespace {

// Puts the hero in the loaded meadow and checks his jumps, turns, animation parameters and foot
// sensor. SetUp loads the game and lets him settle on the floor, so each test starts from a landed
// hero. The tests then tap, place him or write his velocity, let frames run, and read back his
// flags, the body's velocity and the animator. Jumps and landings are also counted by their log
// lines, which shows that a tap in the air did nothing.
class PlatformerHeroTest : public AppleJumpFixture {
protected:
    void SetUp() override {
        AppleJumpFixture::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a scene
        // that did not load.
        ASSERT_NE(LoadAppleJump(), nullptr);
        hero = Hero();
        Frames(5);  // standing on the floor
    }
    bool Bool(const char* name) { return hero->playerAnim->GetBool(name); }
    std::string Sprite() { return hero->sprite->sprite; }
    Vec2 BodyVelocity() { return hero->body->velocity(); }
    // Gives him 3 seconds to come down. Callers assert the result, because the landing checks
    // after it mean nothing while he is in the air.
    bool WaitToLand() {
        return WaitUntil([&] { return !hero->isJumping; }, 3);
    }

    PlatformerPlayerScript* hero = nullptr;
};

TEST_F(PlatformerHeroTest, JumpsOnlyFromTheGroundAndEachJumpNeedsANewLanding) {
    ASSERT_TRUE(hero->groundCheck->isGroundDetected);
    TapScreen();
    EXPECT_EQ(CountLines("Jump"), 1);
    EXPECT_TRUE(hero->isJumping);
    EXPECT_FALSE(hero->groundCheck->isGroundDetected);
    EXPECT_FALSE(Active("HeroShadow"));
    EXPECT_EQ(EffectsPlaying("jump"), 1);
    EXPECT_GT(BodyVelocity().y, 5) << "one step of the force starts a jump";
    EXPECT_TRUE(Bool("isjumping"));
    EXPECT_TRUE(Bool("isjumpfalling")) << "set as soon as he moves up";
    EXPECT_EQ(Sprite(), hero->jumpSprite);

    const float rising = hero->gameObject()->position().y;
    TapScreen();  // in the air
    EXPECT_EQ(CountLines("Jump"), 1);
    EXPECT_GT(hero->gameObject()->position().y, rising);

    // The landing at the start has already logged this line, so the check compares with the count
    // before the fall and not with 1.
    const int landings = CountLines("On Trigger Enter");
    ASSERT_TRUE(WaitToLand());
    EXPECT_EQ(CountLines("On Trigger Enter"), landings + 1);
    EXPECT_TRUE(Active("HeroShadow"));
    EXPECT_FALSE(Bool("isjumping"));
    EXPECT_FALSE(Bool("isjumpfalling"));
    // The parameters have changed by now, but the animator's state is read one frame later.
    Frames(1);
    EXPECT_EQ(hero->playerAnim->CurrentStateName(), "run");
    TapScreen();
    EXPECT_EQ(CountLines("Jump"), 2);
}

TEST_F(PlatformerHeroTest, RunningOffALedgeLeavesOneJumpInTheAir) {
    Level(0)->gameObject()->SetActive(false);
    Level(1)->gameObject()->SetActive(true);
    // On the long low ledge of the second level, a little before its right end.
    hero->gameObject()->SetPosition({11.2f, AppleJumpLevels::kLowLedge + 0.7f, 0});
    // At his run speed of 3.2 the 1.4 units from 11.2 to 12.6 take about 0.44 seconds, well within
    // the limit.
    ASSERT_TRUE(WaitUntil([&] { return hero->gameObject()->position().x > 12.6f; }, 2));
    ASSERT_TRUE(WaitUntil([&] { return BodyVelocity().y < -2; }, 1)) << "falling off the end";
    EXPECT_FALSE(hero->isJumping);
    // Leaving the ledge does not clear this flag, and that is what allows the jump below. The jump
    // clears it, so the two later taps add no line to the log.
    EXPECT_TRUE(hero->groundCheck->isGroundDetected);
    TapScreen();
    EXPECT_EQ(CountLines("Jump"), 1);
    // He was falling faster than 2 when the tap came, so a speed above 5 shows that the fall does
    // not eat up the jump.
    EXPECT_GT(BodyVelocity().y, 5);
    TapScreen();
    Frames(10);
    TapScreen();
    EXPECT_EQ(CountLines("Jump"), 1);
}

TEST_F(PlatformerHeroTest, TurnsRoundAtTheHedgesAtTheSameSpeed) {
    GameObject* body = hero->player.get();
    ASSERT_TRUE(WaitUntil([&] { return hero->velocity.x < 0; }, 12)) << "never reached the right hedge";
    EXPECT_FLOAT_EQ(hero->velocity.x, -3.2f);
    // He is turned by mirroring the x scale, so its sign must go with the velocity while y stays
    // positive.
    EXPECT_FLOAT_EQ(body->localScale().x, -0.8f);
    EXPECT_FLOAT_EQ(body->localScale().y, 0.8f);
    EXPECT_GT(hero->gameObject()->position().x, AppleJumpLevels::kRightWall - 1);
    ASSERT_TRUE(WaitUntil([&] { return hero->velocity.x > 0; }, 12)) << "never reached the left hedge";
    EXPECT_LT(hero->gameObject()->position().x, AppleJumpLevels::kLeftWall + 1);
    EXPECT_FLOAT_EQ(body->localScale().x, 0.8f);

    // Back to the start running right, whichever way he was going.
    ASSERT_TRUE(WaitUntil([&] { return hero->velocity.x < 0; }, 12));
    // Called while he runs left, so that the positive speed and scale below can only come from the
    // reset.
    hero->Reset();
    EXPECT_FLOAT_EQ(hero->velocity.x, 3.2f);
    EXPECT_FLOAT_EQ(body->localScale().x, 0.8f);
    EXPECT_EQ(hero->gameObject()->position(), hero->initPos);
}

TEST_F(PlatformerHeroTest, DirectionFollowsTheSpeedsSignAndKeepsItsSize) {
    GameObject* body = hero->player.get();
    struct Case {
        float speed, scaleBefore, scaleAfter;
    };
    // Only the sign of the scale may change: speed -1 keeps -0.5 and does not make it -1. Speed 0
    // has no direction, so he keeps facing whichever way he did.
    for (Case c : {Case{3.2f, -0.8f, 0.8f}, Case{-3.2f, 0.8f, -0.8f}, Case{-1, -0.5f, -0.5f}, Case{0, -0.8f, -0.8f},
                   Case{0, 0.8f, 0.8f}}) {
        body->SetLocalScale({c.scaleBefore, 0.8f, 1});
        hero->velocity.x = c.speed;
        hero->SetPlayerDirection();
        EXPECT_FLOAT_EQ(body->localScale().x, c.scaleAfter) << "speed " << c.speed << ", scale " << c.scaleBefore;
        EXPECT_FLOAT_EQ(body->localScale().y, 0.8f);
    }
}

TEST_F(PlatformerHeroTest, RunsAtItsOwnSpeedWhateverPushesItAndShowsRunningAbovePointTwo) {
    struct Case {
        float speed;
        bool running;
    };
    // The limit is strict and works on the size of the speed: 0.2 and -0.2 do not count as
    // running, while 0.21 and -3.2 do.
    for (Case c : {Case{0, false}, Case{0.2f, false}, Case{-0.2f, false}, Case{0.21f, true}, Case{-3.2f, true}}) {
        hero->velocity.x = c.speed;
        hero->body->SetVelocity({8, 0});  // a shove the physics would carry on
        Frames(2);
        EXPECT_EQ(Bool("isrunning"), c.running) << "speed " << c.speed;
        EXPECT_FLOAT_EQ(BodyVelocity().x, c.speed);
    }
    Frames(1);
    EXPECT_EQ(hero->playerAnim->CurrentStateName(), "run");
    // The last case left him running at -3.2, so this checks the way back from run to idle.
    hero->velocity.x = 0;
    Frames(2);
    EXPECT_EQ(hero->playerAnim->CurrentStateName(), "idle");
}

TEST_F(PlatformerHeroTest, TheFootSensorTakesOnlyPlatforms) {
    GroundDetect* feet = hero->groundCheck.get();
    for (const char* tag : {"bounds", "Player", "Untagged"}) {
        // Cleared before each call, since the landing at the start has set it and would hide a
        // wrong tag being let through.
        feet->isGroundDetected = false;
        GameObject* thing = world().Create(std::string("Thing") + tag);
        thing->tag = tag;
        feet->OnTriggerEnter2D(thing);
        EXPECT_FALSE(feet->isGroundDetected) << tag;
    }
    GameObject* ledge = world().Create("Ledge");
    ledge->tag = "platform";
    feet->OnTriggerEnter2D(ledge);
    EXPECT_TRUE(feet->isGroundDetected);
    // The three refused objects log nothing either, otherwise the count would be higher than 2.
    EXPECT_EQ(CountLines("On Trigger Enter"), 2) << "the landing at the start and this one";
}

}  // namespace
}  // namespace tt::test
