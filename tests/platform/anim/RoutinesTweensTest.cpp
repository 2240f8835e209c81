/*
 * Checks delayed callbacks and tweens against the engine's clock. Routines and tweens belong to an
 * object: they wait while it is inactive, and routines end when it is destroyed. Each test starts
 * some, runs a counted number of 1/60 s frames and reads the transform or a call count. Scene
 * tweens are also found by object and id, and can be restarted, rewound or played backwards.
 */
#include <vector>

#include "EngineFixture.h"
#include "platform/core/Routines.h"
#include "platform/anim/SceneTween.h"
#include "platform/anim/Tweens.h"

namespace tt::test {
namespace {

// Gives routines a component to belong to and counts the completion callbacks of tweens.
class Owner : public Component {
    TT_COMPONENT(Owner)
public:
    int calls = 0;
    void Hit() { ++calls; }
};

class RoutinesTweensTest : public EngineFixture {
protected:
    Owner* MakeOwner(const char* name = "owner") { return world().Create(name)->AddComponent<Owner>(); }
};

TEST_F(RoutinesTweensTest, RoutineFiresOnTheFrameItsTimeHasPassed) {
    Owner* o = MakeOwner();
    long firedAt = -1;
    Routines::After(o, 0.5, [&] { firedAt = GameTime::frameCount(); });
    long started = GameTime::frameCount();
    // Half a second is 30 frames, so 29 must not be enough.
    Frames(29);
    EXPECT_EQ(firedAt, -1);
    Frames(1);
    EXPECT_EQ(firedAt, started + 30);

    long nextAt = -1;
    long now = GameTime::frameCount();
    Routines::NextFrame(o, [&] { nextAt = GameTime::frameCount(); });
    // The second frame shows that the callback ran on the first one, and not late.
    Frames(2);
    EXPECT_EQ(nextAt, now + 1);
}

TEST_F(RoutinesTweensTest, RoutinesPauseWhileInactiveAndEndWithTheirObject) {
    Owner* o = MakeOwner();
    int fired = 0;
    Routines::After(o, 0.25, [&] { ++fired; });
    // 10 active frames here and 5 after the pause make the 15 that 0.25 s needs; the 60 inactive
    // ones between must not count.
    Frames(10);
    o->gameObject()->SetActive(false);
    Frames(60);
    EXPECT_EQ(fired, 0);
    o->gameObject()->SetActive(true);
    Frames(5);
    EXPECT_EQ(fired, 1) << "15 active frames make 0.25 s";

    Owner* doomed = MakeOwner("doomed");
    Routines::After(doomed, 0.1, [&] { ++fired; });
    world().Destroy(doomed->gameObject());
    // Well past the 0.1 s wait, so a routine outliving its object would have raised the count to
    // 2.
    Frames(20);
    EXPECT_EQ(fired, 1);
}

TEST_F(RoutinesTweensTest, TweenReachesItsEndValueAfterDelayAndCallsBack) {
    Owner* o = MakeOwner();
    GameObject* go = o->gameObject();
    Tweens::Move(go, {4, 2, 0}, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete(Action::Bind(o, "Hit", &Owner::Hit));
    Frames(30);
    EXPECT_NEAR(go->position().x, 0, 1e-4) << "still waiting for its delay";
    // Frame 60 is 0.5 s after the delay, halfway through the linear move: x = 4 * 0.5 = 2. Frame
    // 90 completes it.
    Frames(30);
    EXPECT_NEAR(go->position().x, 2, 0.01);
    Frames(30);
    EXPECT_FLOAT_EQ(go->position().x, 4);
    EXPECT_EQ(o->calls, 1);
    Frames(30);
    EXPECT_EQ(o->calls, 1);
}

TEST_F(RoutinesTweensTest, EasingsHitTheirEnds) {
    for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::InQuad, Ease::InOutQuad, Ease::InBack, Ease::OutBack,
                   Ease::InOutSine, Ease::OutBounce, Ease::OutElastic}) {
        EXPECT_NEAR(Easing::Apply(e, 0), 0, 1e-5) << Easing::Name(e);
        EXPECT_NEAR(Easing::Apply(e, 1), 1, 1e-5) << Easing::Name(e);
    }
    EXPECT_LT(Easing::Apply(Ease::InBack, 0.2f), 0) << "in-back dips below the start";
    EXPECT_GT(Easing::Apply(Ease::OutBack, 0.8f), 1) << "out-back overshoots";
    // Out-quad is 1 - (1 - t)^2, so at 0.5 it gives 1 - 0.25 = 0.75.
    EXPECT_NEAR(Easing::Apply(Ease::OutQuad, 0.5f), 0.75f, 1e-6);
    for (Ease e : {Ease::Punch, Ease::Breathe}) {
        EXPECT_NEAR(Easing::Apply(e, 0), 0, 1e-5) << Easing::Name(e) << " goes out and comes back";
        EXPECT_NEAR(Easing::Apply(e, 1), 0, 1e-5) << Easing::Name(e);
    }
    EXPECT_NEAR(Easing::Apply(Ease::Breathe, 1 / 6.f), 1, 1e-5) << "breathes out fully";
    // Compared exactly: the rest is a true 0, not a small remainder of the curve.
    for (float t : {0.34f, 0.7f, 0.99f}) EXPECT_EQ(Easing::Apply(Ease::Breathe, t), 0) << "rests at " << t;
}

TEST_F(RoutinesTweensTest, SceneTweenRestartBackwardsAndRewindById) {
    GameObject* a = world().Create("a");
    GameObject* b = world().Create("b");
    for (GameObject* go : {a, b}) {
        SceneTween* st = SceneTween::Add(go, "scalein", TweenKind::Scale, {2, 2, 2}, 0.5f);
        st->useFrom = true;
        st->from = {0, 0, 0};
        st->delay = 0.25f;
    }
    Owner* o = MakeOwner();
    // Only a's tween gets the callback, so one call is expected although both tweens finish.
    SceneTween::Find(a, "scalein")->onComplete = Action::Bind(o, "Hit", &Owner::Hit);

    // Returns how many tweens carry the id, and 0 when none does.
    EXPECT_EQ(SceneTween::RestartAll("scalein"), 2);
    EXPECT_FLOAT_EQ(a->localScale().x, 0) << "restart jumps to the beginning";
    Frames(15);
    EXPECT_FLOAT_EQ(b->localScale().x, 0) << "the delay is part of the restart";
    // With the 15 frames of delay already spent, 30 frames cover the 0.5 s of scaling.
    Frames(30);
    EXPECT_FLOAT_EQ(a->localScale().x, 2);
    EXPECT_FLOAT_EQ(b->localScale().x, 2);
    EXPECT_EQ(o->calls, 1);

    SceneTween::PlayBackwards(a, "scalein");
    // Long enough for the 0.5 s back but not for another 0.25 s of delay, so the way back starts
    // without one.
    Frames(31);
    EXPECT_FLOAT_EQ(a->localScale().x, 0);
    EXPECT_FLOAT_EQ(b->localScale().x, 2) << "by object: the other is untouched";

    SceneTween::Restart(b, "scalein");
    // 15 frames of delay and 15 of scaling leave b midway when the rewind comes.
    Frames(30);
    SceneTween::RewindAll("scalein");
    EXPECT_FLOAT_EQ(b->localScale().x, 0);
    Frames(60);
    EXPECT_FLOAT_EQ(b->localScale().x, 0) << "rewind stops it";
    EXPECT_EQ(SceneTween::RestartAll("nothing"), 0);
}

TEST_F(RoutinesTweensTest, LoopingAndPingPong) {
    GameObject* go = world().Create("yoyo");
    // Two loops are one way out and one way back, 30 frames each: x is 1 at frame 30, 0.5 at 45
    // and 0 at 60, where the tween ends.
    Tweens::LocalMove(go, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetFrom({0, 0, 0}).SetLoop(LoopMode::PingPong, 2);
    Frames(30);
    EXPECT_NEAR(go->localPosition().x, 1, 1e-4);
    Frames(15);
    EXPECT_NEAR(go->localPosition().x, 0.5, 1e-3);
    Frames(15);
    EXPECT_NEAR(go->localPosition().x, 0, 1e-4);
    EXPECT_FALSE(Tweens::IsTweening(go));
}

TEST_F(RoutinesTweensTest, TweensPauseWhileInactive) {
    GameObject* go = world().Create("t");
    Tweens::LocalMove(go, {1, 0, 0}, 1.f).SetEase(Ease::Linear);
    Frames(30);
    go->SetActive(false);
    // Two seconds that would finish the move if inactive time counted; x has to stay at the half
    // reached before.
    Frames(120);
    go->SetActive(true);
    EXPECT_NEAR(go->localPosition().x, 0.5, 1e-3);
}

}  // namespace
}  // namespace tt::test
