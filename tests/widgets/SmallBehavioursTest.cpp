/*
 * Exercises small single-purpose components, each in a scene made on the spot: timed ones
 * (blinking, replayed tweens, delayed hiding), input-driven ones (tap to destroy, undo by key), a
 * look picked at random, wrapping movers and a log helper. Step() runs exact 1/16 s frames where a
 * test pins the very frame of a change; Frames() serves the others. Input is fed in before a
 * frame, and its effect is read after that frame.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "widgets/ClickMeDestroy.h"
#include "widgets/DelayDeactivate.h"
#include "widgets/EyeWinker.h"
#include "widgets/LogUtil.h"
#include "widgets/MoveResetScript.h"
#include "widgets/ResetAnimator.h"
#include "widgets/TweenOnShow.h"
#include "platform/anim/SceneTween.h"
#include "widgets/UndoManager.h"

namespace tt::test {
namespace {

constexpr double kFrame = 1.0 / 16;

class SmallBehavioursTest : public EngineFixture {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine->Frame(kFrame);
            Input::BeginFrame();
        }
    }
    // Press and release each get a frame of their own, so the engine sees them as two events. The
    // point is given in world units and goes through the main camera, which must exist.
    void TapWorld(Vec2 p) {
        Input::PointerDown(Camera::main()->WorldToScreenPoint({p.x, p.y, 0}));
        Frames(1);
        Input::PointerUp(Camera::main()->WorldToScreenPoint({p.x, p.y, 0}));
        Frames(1);
    }
};

// The timer restarts from zero at each switch and the excess is dropped: closed at 49, open 4
// frames later at 53, closed after another 49 at 102, open at 106. If the 0.0625 s excess were
// carried, the eye would open a frame earlier, at 52.
TEST_F(SmallBehavioursTest, EyeSwitchesOnTheFirstFrameAfterEachTime) {
    GameObject* eye = world().Create("eye");
    auto* w = eye->AddComponent<EyeWinker>();
    w->eyeOpenTime = 3;
    w->eyeClosedTime = 0.2f;
    std::vector<int> switches;
    bool open = true;
    for (int frame = 1; frame <= 110; ++frame) {
        Step();
        if (w->isEyeOpen != open) {
            open = w->isEyeOpen;
            switches.push_back(frame);
            EXPECT_EQ(eye->localScale(), open ? Vec3(1, 1, 1) : Vec3(1, 0.15f, 1));
        }
    }
    // 48 frames make exactly 3 s: the eye closes on the 49th; 0.25 s is the first time past 0.2.
    EXPECT_EQ(switches, (std::vector<int>{49, 53, 102, 106}));
}

// The tween takes 0.5 s, or 8 frames: after 2 the scale is between 0.2 and 1, and after 12 it
// rests at 1. The last check comes before any frame, so showing the badge must itself put the
// scale back to the start.
TEST_F(SmallBehavioursTest, EveryShowReplaysThePopFromItsStart) {
    GameObject* badge = world().Create("badge");
    SceneTween* pop = SceneTween::Add(badge, "scalein", TweenKind::Scale, {1, 1, 1}, 0.5f);
    pop->from = {0.2f, 0.2f, 1};
    pop->useFrom = true;
    badge->AddComponent<TweenOnShow>();
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE("show " + std::to_string(show));
        Step(2);
        EXPECT_GT(badge->localScale().x, 0.2f);
        EXPECT_LT(badge->localScale().x, 1.0f);
        Step(10);
        EXPECT_FLOAT_EQ(badge->localScale().x, 1.0f);
        badge->SetActive(false);
        badge->SetActive(true);
        EXPECT_FLOAT_EQ(badge->localScale().x, 0.2f);
    }
}

// Hiding by others keeps the time already counted, while hiding by the countdown itself clears it.
// The 40 hidden frames are 2.5 s, more than the whole delay, so they would end it at once if they
// counted.
TEST_F(SmallBehavioursTest, DeactivateCountdownPausesWhileHiddenByOthers) {
    GameObject* hint = world().Create("hint");
    hint->AddComponent<DelayDeactivate>()->timeToDeactivate = 1;
    Step(6);  // 0.375 s, then something else hides it
    hint->SetActive(false);
    Step(40);
    hint->SetActive(true);
    Step(9);
    EXPECT_TRUE(hint->activeSelf()) << "0.5625 of the remaining 0.625 s";
    // 6 + 9 + 1 = 16 frames are exactly 1 s: reaching the time is enough here, it need not be
    // exceeded.
    Step(1);
    EXPECT_FALSE(hint->activeSelf());

    hint->SetActive(true);  // it hid itself: the next showing lasts a full second
    Step(15);
    EXPECT_TRUE(hint->activeSelf());
    Step(1);
    EXPECT_FALSE(hint->activeSelf());
}

TEST_F(SmallBehavioursTest, ATapRemovesEveryObjectWhoseSpriteItHits) {
    auto bubble = [&](const char* name, Vec3 at) {
        GameObject* go = world().Create(name);
        go->SetPosition(at);
        go->AddComponent<SpriteRenderer>()->sprite = "widgets/particle_heart";  // 1 x 1
        go->AddComponent<ClickMeDestroy>();
        // The Ref tests false once its object is destroyed, which a plain pointer could not tell.
        return Ref<GameObject>(go);
    };
    Ref<GameObject> a = bubble("a", {0, 0, 0});
    Ref<GameObject> b = bubble("b", {0.8f, 0, 4});  // overlaps a; another depth
    Ref<GameObject> c = bubble("c", {4, 0, 0});
    Frames(1);
    TapWorld({2.2f, 0});
    EXPECT_TRUE(a && b && c) << "outside every bound";
    // Sprite a spans x from -0.5 to 0.5 and b from 0.3 to 1.3, so 0.4 lies in both. The tap must
    // ignore depth and not stop at the first hit.
    TapWorld({0.4f, 0.1f});
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(c);
}

TEST_F(SmallBehavioursTest, KidsTakeTheAlternativeLookTwoTimesInFiveAndReplayTheirJump) {
    int alternatives = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Random::Seed(seed);
        // Draws the number the component is going to draw: 3 or 4 out of 0 to 4 means the
        // alternative. Seeding again below repeats the sequence, so this holds only while nothing
        // else draws a random number before the component does.
        bool expectAlternative = Random::Range(0, 5) >= 3;
        Random::Seed(seed);
        GameObject* go = world().Create("kid");
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = "archery/kid_jump_a";
        auto* anim = go->AddComponent<Animator>();
        anim->controller.AddState("idle", AnimationClip("idle", 1, true));
        anim->controller.AddState("kidJump", AnimationClip("kidJump", 0.5f).Offset(0.25f, {0, 1, 0}));
        auto* kid = go->AddComponent<ResetAnimator>();
        kid->FemaleSprite = "archery/kid_jump_b";
        Frames(1);
        EXPECT_EQ(sr->sprite, expectAlternative ? "archery/kid_jump_b" : "archery/kid_jump_a") << seed;
        alternatives += expectAlternative;

        kid->ResetAnim();
        // Ten frames are a sixth of a second, well inside the 0.5 s clip, so the state is still
        // running and a time of 0 can come only from a restart.
        Frames(10);
        kid->ResetAnim();
        EXPECT_EQ(anim->CurrentStateName(), "kidJump");
        EXPECT_EQ(anim->StateTime(), 0) << "replayed from its beginning";
        world().Destroy(go);
        Frames(1);
    }
    // Makes sure that the twelve seeds covered both looks.
    EXPECT_GT(alternatives, 0);
    EXPECT_LT(alternatives, 12);
}

// The distance is added to the position reached, which keeps the overshoot: -9.99 - 0.0333 =
// -10.0233 passes the limit and becomes 9.9767, not a fixed 10.
TEST_F(SmallBehavioursTest, OnlyLeftwardMoversWrapAround) {
    struct Case {
        float speed, startX, expectedX;
    };
    const Case cases[] = {
        {-2, -9.99f, -9.99f - 2.f / 60 + 20},  // passes -10 and jumps right
        {-2, -5, -5 - 2.f / 60},
        {2, -30, -30 + 2.f / 60},  // beyond the limit, but moving right: never jumps
        {0, -30, -30},
    };
    for (const Case& c : cases) {
        GameObject* cloud = world().Create("cloud");
        cloud->SetPosition({c.startX, 3, 1});
        auto* m = cloud->AddComponent<MoveResetScript>();
        // Equal ends leave nothing to chance, so each case has a known speed.
        m->moveSpeedRange = {c.speed, c.speed};
        m->resetBounds = {-10, 99};
        m->resetDistance = 20;
        Frames(1);
        EXPECT_NEAR(cloud->position().x, c.expectedX, 1e-4) << c.speed << " from " << c.startX;
        EXPECT_EQ(cloud->position().y, 3);
        EXPECT_EQ(cloud->position().z, 1);
        world().Destroy(cloud);
        Frames(1);
    }
}

// The first frame stores a hidden copy of the tower. Each press of Space destroys the edited
// tower, puts the copy in its place and stores a new copy of that, so copyObject must be read
// again after every undo.
TEST_F(SmallBehavioursTest, SpaceGoesBackToTheLastSnapshotAndTakesANewOne) {
    GameObject* tower = world().Create("tower");
    tower->SetPosition({1, 0, 0});
    world().Create("block", tower)->SetLocalPosition({0, 1, 0});
    auto* undo = world().Create("undo")->AddComponent<UndoManager>();
    undo->copyObject = tower;
    Frames(1);
    ASSERT_TRUE(undo->prevObject);
    EXPECT_FALSE(undo->prevObject->activeSelf()) << "the snapshot is hidden";

    tower->SetPosition({5, 0, 0});
    tower->FindChild("block")->SetLocalPosition({0, 3, 0});
    Input::KeyDown(Key::Space);
    Frames(1);
    GameObject* restored = undo->copyObject.get();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(world().Find("tower"), restored) << "the edited one is gone";
    EXPECT_EQ(restored->position(), Vec3(1, 0, 0));
    EXPECT_EQ(restored->FindChild("block")->localPosition(), Vec3(0, 1, 0));

    restored->SetPosition({-2, 0, 0});
    Input::KeyDown(Key::Space);
    Frames(1);
    EXPECT_EQ(undo->copyObject->position(), Vec3(1, 0, 0)) << "back to the state at the previous undo";
    EXPECT_FALSE(undo->prevObject->activeSelf());
    // Counts root objects by name, hidden ones included, so a tower left behind by either undo
    // would raise the number above 2.
    int towers = 0;
    for (GameObject* root : world().Roots()) towers += root->name == "tower";
    EXPECT_EQ(towers, 2) << "the live object and one snapshot, nothing piling up";
}

// Each case is compared with the newest captured line. An empty list still writes the prefix with
// its trailing space.
TEST_F(SmallBehavioursTest, LogArrayWritesCommaSeparatedNumbers) {
    struct Case {
        std::vector<int> values;
        const char* line;
    };
    const Case cases[] = {{{1, 2, 3}, "Array : 1,2,3"}, {{}, "Array : "}, {{-4, 10}, "Array : -4,10"}};
    for (const Case& c : cases) {
        LogUtil::LogArray(c.values);
        EXPECT_EQ(Log::Captured().back(), c.line);
    }
}

}  // namespace
}  // namespace tt::test
