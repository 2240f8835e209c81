// The ball and the bricks: launching on release, the push, counting bricks, coming home
// and the verdict, the brick tweens, and the ways a flight always ends.
#include <gtest/gtest.h>

#include <cmath>

#include "BrickSumFixture.h"
#include "content/speech/SpokenLines.h"
#include "platform/render/Camera.h"
#include "games/bricksum/AddForce.h"
#include "games/bricksum/LaunchPadScript.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "widgets/TwoDigitNumber.h"

namespace tt::test {
namespace {

// Plays the brick sum scene and checks a flight from the press to the verdict and on to the next
// level. SetUp loads the scene and keeps its manager in m. Some tests use real pointer input and
// physics, while others call the ball's collision handler through Hit and ComeHome, so that they
// choose which bricks count without waiting for the ball to find them. The results are read from
// the manager's sum, the objects that are shown, the captured log and the spoken line. Tests that
// load the scene again also set m again.
class BrickSumBallTest : public BrickSumFixture {
protected:
    void SetUp() override {
        BrickSumFixture::SetUp();
        m = LoadBrickSum();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use m
        // without checking it.
        ASSERT_NE(m, nullptr);
    }
    Rigidbody2D* Body() { return Ball()->gameObject()->GetComponent<Rigidbody2D>(); }
    GameObject* Floor() { return world().FindAny("Floor"); }
    // The ball comes home as if it had flown and touched the floor.
    void ComeHome() {
        Ball()->isForceApplied = true;
        Ball()->OnCollisionEnter2D(Floor());
    }
    // Hands the brick straight to the ball's handler. No physics step is involved, so several hits
    // can happen within one frame and the ball need not be flying.
    void Hit(int brick) { Ball()->OnCollisionEnter2D(Group()->GetChild(brick)); }
    int Count(const std::string& line) {
        int n = 0;
        for (const std::string& l : Log::Captured()) n += l == line;
        return n;
    }
    int CountStarting(const std::string& prefix) {
        int n = 0;
        // rfind with position 0 can match only at the very start, so this tests for a prefix. It
        // is needed for lines that go on with changing numbers, such as the force.
        for (const std::string& l : Log::Captured()) n += l.rfind(prefix, 0) == 0;
        return n;
    }
    LaunchPadScript* Pad() { return world().FindObjectOfType<LaunchPadScript>(); }

    BreakoutGameManager* m = nullptr;
};

TEST_F(BrickSumBallTest, ThePressMovesTheCartAndOnlyTheReleaseLaunches) {
    Input::PointerDown(Camera::main()->WorldToScreenPoint({2.5f, 0, 0}));
    Frames(3);
    EXPECT_FALSE(Ball()->isForceApplied);
    EXPECT_EQ(Body()->bodyType, RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(world().FindAny("LaunchPad")->position().x, 2.5f);
    EXPECT_FLOAT_EQ(Ball()->gameObject()->position().x, 2.5f);

    // Capturing starts after the press, so the single force line counted below must come from the
    // release.
    Log::StartCapture();
    Input::PointerUp(Camera::main()->WorldToScreenPoint({2.5f, 0, 0}));
    Frames(1);
    EXPECT_TRUE(Ball()->isForceApplied);
    EXPECT_EQ(Body()->bodyType, RigidbodyType2D::Dynamic);
    EXPECT_FALSE(Active("ArrowOnBall"));
    EXPECT_FALSE(Active("LaunchHand"));
    EXPECT_EQ(CountStarting("force "), 1);
    Frames(2);
    // The push of 100 acts for one step of a sixtieth of a second on a mass of 0.2: 100 / 60 / 0.2
    // is about 8.33 units a second.
    EXPECT_NEAR(Body()->velocity().Length(), 100.0f / 60 / 0.2f, 0.05f);

    // While it flies, a finger on the field moves nothing and a release launches nothing.
    Input::PointerDown(Camera::main()->WorldToScreenPoint({-3, 0, 0}));
    Frames(1);
    Input::PointerUp(Camera::main()->WorldToScreenPoint({-3, 0, 0}));
    Frames(1);
    EXPECT_FLOAT_EQ(world().FindAny("LaunchPad")->position().x, 2.5f);
    EXPECT_EQ(CountStarting("force "), 1);
}

TEST_F(BrickSumBallTest, SlidingTheCartLeansTheArrowAndThePushOutwards) {
    struct Case {
        float fingerX, cartX, angle;
    };
    // The angle is 90 in the middle and changes by up to 25 degrees at the ends of the range, 4.2
    // to each side. At 2.1 the cart is halfway, so the angle is 90 - 12.5 = 77.5. A finger at 7 is
    // held to 4.2, which gives 65. Left of the middle the angle passes 90, so the ball leaves to
    // the left.
    for (Case c : {Case{0, 0, 90}, Case{-4.2f, -4.2f, 115}, Case{2.1f, 2.1f, 77.5f}, Case{7, 4.2f, 65}}) {
        SCOPED_TRACE(c.fingerX);
        Input::PointerDown(Camera::main()->WorldToScreenPoint({c.fingerX, -1, 0}));
        Frames(1);
        EXPECT_FLOAT_EQ(world().FindAny("LaunchPad")->position().x, c.cartX);
        EXPECT_NEAR(Pad()->AngleAt(c.cartX), c.angle, 1e-4);
        EXPECT_NEAR(Ball()->gameObject()->GetComponent<AddForce>()->Angle(), c.angle, 1e-4);
        EXPECT_NEAR(world().FindAny("ArrowOnBall")->localRotation(), c.angle, 1e-4);
        Input::PointerUp(Camera::main()->WorldToScreenPoint({c.fingerX, -1, 0}));
        Frames(1);
        // One more frame lets the push act on the body before its velocity is read.
        Frames(1);
        ASSERT_TRUE(Ball()->isForceApplied);
        const Vec2 flying = Body()->velocity();
        EXPECT_NEAR(std::atan2(flying.y, flying.x) * 180 / 3.14159265f, c.angle, 0.01f);
        // The next case needs the ball at home again, because a press during a flight does not
        // move the cart.
        Ball()->ResetBall();
        Frames(1);
    }
}

TEST_F(BrickSumBallTest, TheCartStaysInsideTheFieldAndIgnoresPressesOnButtons) {
    Input::PointerDown(Camera::main()->WorldToScreenPoint({-8.5f, 0, 0}));
    Frames(1);
    EXPECT_FLOAT_EQ(world().FindAny("LaunchPad")->position().x, -4.2f);
    Input::PointerUp(Camera::main()->WorldToScreenPoint({-8.5f, 0, 0}));
    Frames(1);
    // The release launched the ball. The button press below proves something only once the ball is
    // home, since the cart ignores presses during a flight anyway.
    ASSERT_TRUE(WaitUntil([&] { return BallHome(); }, 20));

    const float before = world().FindAny("LaunchPad")->position().x;
    Run("press BackButton");
    EXPECT_FLOAT_EQ(world().FindAny("LaunchPad")->position().x, before);
}

TEST_F(BrickSumBallTest, AnglePushesPointWhereTheyShouldWithTheirStrength) {
    struct Case {
        Forcetype type;
        float angle;
        Vec2 stored, force;
        const char* line;  // "" for none
    };
    // An angle push works out its force from the angle with a strength of 100, replaces the stored
    // force and logs it. The tiny numbers in the lines are rounding left over from sine and
    // cosine, and belong to the expected text. A direct push uses the stored force, ignores the
    // angle and logs nothing. A type with neither meaning pushes nothing, even with a force
    // stored.
    const Case cases[] = {
        {Forcetype::AngleForce, 90, {}, {0, 100}, "force 6.1232338e-15,100"},
        {Forcetype::AngleForce, 0, {}, {100, 0}, "force 100,0"},
        {Forcetype::AngleForce, 180, {}, {-100, 0}, "force -100,1.22464676e-14"},
        {Forcetype::DirectForce, 90, {3, -4}, {3, -4}, ""},
        {static_cast<Forcetype>(7), 90, {3, -4}, {0, 0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        GameObject* go = world().Create("pushed");
        auto* body = go->AddComponent<Rigidbody2D>();
        // Without gravity, the push alone changes the velocity measured below.
        body->gravityScale = 0;
        go->AddComponent<CircleCollider2D>();
        auto* push = go->AddComponent<AddForce>();
        push->forcetype = c.type;
        push->Angle(c.angle);
        push->ForceToApply(c.stored);
        Log::StartCapture();
        push->ApplyForce();
        if (c.type == Forcetype::AngleForce) {
            EXPECT_NEAR(push->ForceToApply().x, c.force.x, 1e-4);
            EXPECT_NEAR(push->ForceToApply().y, c.force.y, 1e-4);
        }
        EXPECT_EQ(Log::Captured().size(), *c.line ? 1u : 0u);
        if (*c.line) {
            EXPECT_TRUE(Log::Contains(c.line)) << Log::Captured().front();
        }
        Frames(2);
        // One step of the push on a 1 kg body: a sixtieth of the force.
        EXPECT_NEAR(body->velocity().x, c.force.x / 60, 1e-3);
        // For the direct push of (3, -4) this means 0.05 and about -0.067, far enough from zero
        // for the tolerance of 0.001 to tell it from no push.
        EXPECT_NEAR(body->velocity().y, c.force.y / 60, 1e-3);
        world().Destroy(go);
        Frames(1);
    }
}

TEST_F(BrickSumBallTest, APushOnStartHappensOnce) {
    // Inside the build block the force and the flag are set before the component starts. Otherwise
    // the push on start could miss them.
    world().BeginBuild();
    GameObject* go = world().Create("pushed");
    go->AddComponent<Rigidbody2D>()->gravityScale = 0;
    go->AddComponent<CircleCollider2D>();
    auto* push = go->AddComponent<AddForce>();
    push->forceToApply = {60, 0};
    push->addForceOnStart = true;
    world().EndBuild();
    Frames(10);
    // One push of 60 for a sixtieth of a second gives 1. A push repeated in all ten frames would
    // give about 10.
    EXPECT_NEAR(go->GetComponent<Rigidbody2D>()->velocity().x, 1, 1e-3);
}

TEST_F(BrickSumBallTest, ABrickCountsOnceAndShrinksAwayWhileTheSumGrows) {
    Log::StartCapture();
    const int v0 = BrickOf(0)->BrickValue(), v1 = BrickOf(1)->BrickValue();
    Hit(0);
    Hit(0);  // a second touch while it shrinks bounces, but counts nothing
    Hit(1);
    EXPECT_EQ(m->addedCount, v0 + v1);
    EXPECT_EQ(TextOf("SumDisplay"), std::to_string(v0 + v1));
    EXPECT_EQ(Count("Collision with other object"), 3);
    EXPECT_EQ(Count("Brick collide"), 2);
    EXPECT_TRUE(Log::Contains("Brick value = " + std::to_string(v0)));
    // The logged number is the running sum and not the value of the brick just hit: bricks of 3
    // and 4 would log 3 and then 7.
    EXPECT_TRUE(Log::Contains("Brick value = " + std::to_string(v0 + v1)));
    EXPECT_EQ(Voice::Speaking(), SpokenLines::NumberWords(v0 + v1));

    GameObject* brick = Group()->GetChild(0);
    // At 0.3 s the brick is still active but smaller, and by 0.5 s it is switched off. The shrink
    // therefore ends between these two checks.
    Wait(0.3);
    EXPECT_TRUE(brick->activeSelf());
    EXPECT_LT(brick->localScale().x, BrickScript::kShownScale);
    Wait(0.2);
    EXPECT_FALSE(brick->activeSelf());
    EXPECT_FALSE(BrickOf(1)->gameObject()->activeSelf());
}

TEST_F(BrickSumBallTest, ARestoreDuringTheShrinkKeepsTheBrick) {
    Wait(0.4);
    GameObject* brick = Group()->GetChild(0);
    Hit(0);
    Wait(0.2);
    BrickOf(0)->Restore();
    // By now 0.8 s have passed since the hit, longer than a shrink takes. A tween left running by
    // the restore would have switched the brick off already.
    Wait(0.6);
    EXPECT_TRUE(brick->activeSelf());
    EXPECT_NEAR(brick->localScale().x, BrickScript::kShownScale, 1e-4);
    EXPECT_FALSE(BrickOf(0)->IsBroken());
}

TEST_F(BrickSumBallTest, ComingHomeJudgesTheSumAndShowsOneVerdictWithTheNextButton) {
    struct Case {
        int missing;  // bricks left whole
        bool correct;
    };
    for (Case c : {Case{0, true}, Case{1, false}, Case{-1, false}}) {
        SCOPED_TRACE("missing " + std::to_string(c.missing));
        m = LoadBrickSum();
        // The target is the sum of the whole group, so the ball must hit every brick to be right.
        // With 0 missing the loop hits them all, with 1 it skips the first, and with -1 it starts
        // at the child count and hits none.
        const int whole = c.missing < 0 ? Group()->childCount() : c.missing;
        for (int i = whole; i < Group()->childCount(); ++i) Hit(i);
        Log::StartCapture();
        Input::PointerDown(Camera::main()->WorldToScreenPoint({1, 0, 0}));
        Frames(1);
        Input::PointerUp(Camera::main()->WorldToScreenPoint({1, 0, 0}));
        Frames(1);
        ComeHome();
        EXPECT_EQ(Count("Ball hit the bounds"), 1);
        EXPECT_EQ(Count("Good Job"), c.correct ? 1 : 0);
        EXPECT_EQ(m->addedCount == m->targetCount, c.correct);
        EXPECT_FALSE(Ball()->isForceApplied);
        EXPECT_EQ(Body()->bodyType, RigidbodyType2D::Kinematic);
        EXPECT_EQ(Body()->velocity(), Vec2(0, 0));
        EXPECT_EQ(Ball()->gameObject()->position(), world().FindAny("PadPos")->position());
        EXPECT_TRUE(Active("NextButton"));
        EXPECT_EQ(Active("CorrectAnim"), c.correct);
        EXPECT_EQ(Active("WrongAnim"), !c.correct);
        const std::string said = Voice::Speaking();
        // The spoken opening tells the two wrong endings apart: no brick hit at all, or a sum that
        // falls short. Only the start is compared, so the rest of the sentence may vary.
        EXPECT_EQ(said.rfind(c.correct ? "Yes!" : c.missing < 0 ? "No bricks" : "You have", 0), 0u) << said;
    }
}

TEST_F(BrickSumBallTest, ARelaunchGoesOnWithTheSameSumAndACorrectEndHidesTheWrongVerdict) {
    Run("tap-world 0 -2");
    // Brick 0 is left whole, so the first landing falls short by exactly its value. The second
    // launch adds just that brick, and the target can be met only if the earlier sum was kept.
    for (int i = 1; i < Group()->childCount(); ++i) Hit(i);
    ComeHome();
    ASSERT_TRUE(Active("WrongAnim"));
    Frames(1);
    EXPECT_TRUE(Active("ArrowOnBall"));  // to aim the next launch

    Run("tap-world 0 -2");
    EXPECT_TRUE(Ball()->isForceApplied);
    Hit(0);
    ComeHome();
    EXPECT_EQ(m->addedCount, m->targetCount);
    EXPECT_TRUE(Active("CorrectAnim"));
    EXPECT_FALSE(Active("WrongAnim"));
    EXPECT_TRUE(Active("NextButton"));
}

TEST_F(BrickSumBallTest, NextStartsANewLevelAtZeroWithoutLaunchingTheBall) {
    GameObject* first = Group();
    for (int i = 0; i < first->childCount(); ++i) Hit(i);
    ComeHome();
    EXPECT_TRUE(Active("NextHand"));  // the first time only

    // A tap is a press and a release, the same gesture that launches the ball elsewhere, so the
    // button has to keep it from the launch pad.
    Run("tap NextButton");
    Frames(2);
    EXPECT_FALSE(Ball()->isForceApplied);
    EXPECT_TRUE(Active("ArrowOnBall"));
    EXPECT_EQ(m->addedCount, 0);
    EXPECT_EQ(TextOf("SumDisplay"), "0");
    for (const char* hidden : {"CorrectAnim", "WrongAnim", "NextButton"}) EXPECT_FALSE(Active(hidden)) << hidden;
    EXPECT_NE(Group(), first);
    EXPECT_FALSE(first->activeSelf());
    // The old group's bricks are whole again for when it comes back.
    for (int i = 0; i < first->childCount(); ++i) EXPECT_TRUE(first->GetChild(i)->activeSelf());

    ComeHome();
    EXPECT_TRUE(Active("NextButton"));
    EXPECT_FALSE(Active("NextHand"));
}

TEST_F(BrickSumBallTest, NextDuringARelaunchBringsTheBallHomeFirst) {
    // This first landing brings up the next button, which has to stay usable during the relaunch
    // for the tap below.
    ComeHome();
    Run("tap-world 0 -2");
    ASSERT_TRUE(Ball()->isForceApplied);
    Frames(10);
    Run("tap NextButton");
    EXPECT_FALSE(Ball()->isForceApplied);
    EXPECT_EQ(Body()->bodyType, RigidbodyType2D::Kinematic);
    EXPECT_EQ(m->addedCount, 0);
}

TEST_F(BrickSumBallTest, OtherObjectsOnlyBounceAndAFlatPathStillComesHome) {
    Log::StartCapture();
    Ball()->OnCollisionEnter2D(world().FindAny("LeftWall"));
    // Comparing the whole log also shows that a wall is neither counted as a brick nor taken for
    // the floor.
    EXPECT_EQ(Log::Captured(), (std::vector<std::string>{"Collision with other object"}));

    // Launched level to the left and to the right: between the side walls for ever, but
    // for the guard that turns the path down towards the floor.
    for (float side : {-5.f, 5.f}) {
        SCOPED_TRACE(side);
        m = LoadBrickSum();
        // A tilt of 90 at the ends gives 180 degrees on the left and 0 on the right. The taps at
        // -5 and 5 lie beyond the cart's limit of 4.2, so both reach the full tilt.
        Pad()->maxTilt = 90;  // flat at either end of the cart's range
        Run("tap-world " + std::to_string(side) + " -2");
        ASSERT_TRUE(Ball()->isForceApplied);
        EXPECT_TRUE(WaitUntil([&] { return BallHome(); }, 30));
        EXPECT_TRUE(Active("NextButton"));
    }
}

TEST_F(BrickSumBallTest, TheBackKeyAndTheBackButtonGoToThePreviousScene) {
    for (const char* how : {"key back", "tap BackButton"}) {
        SCOPED_TRACE(how);
        GameManager::Instance().SetPreviousScreen("menuscreen");
        // Each way of going back leaves the scene, so it is opened again for each one, with the
        // previous screen set first.
        GameManager::Instance().GotoScene("bricksum");
        Frames(2);
        ASSERT_EQ(SceneManager::activeSceneName(), "bricksum");
        Run(how);
        Frames(2);
        EXPECT_EQ(SceneManager::activeSceneName(), "menuscreen");
        // The ball belongs to the scene that was left, so finding none shows that the scene was
        // really taken down.
        EXPECT_FALSE(Ball());
    }
}

}  // namespace
}  // namespace tt::test
