/*
 * Checks the animator's state machine: how parameters pick transitions, when clip events fire, and
 * how sprites, scales and offsets reach the object. Each test builds a controller in code, sets
 * parameters or calls Play, runs a counted number of frames and then looks at the state name, the
 * sprite, the transform or a hit counter. Frames are 1/60 s, so frame counts stand for clip times,
 * except where Step gives the length itself. Parameters have to be added before the transitions
 * that name them.
 */
#include <algorithm>
#include <string>

#include "EngineFixture.h"
#include "platform/anim/Animator.h"
#include "platform/core/JsonWriter.h"
#include "platform/render/SpriteRenderer.h"

namespace tt::test {
namespace {

// Target for clip events: hits tells how often an event fired, and Remove lets a clip destroy the
// object it plays on.
class Counter : public Component {
    TT_COMPONENT(Counter)
public:
    int hits = 0;
    void Hit() { ++hits; }
    void Remove() { World::Current().Destroy(gameObject()); }
};

class AnimatorTest : public EngineFixture {
protected:
    // One frame of an exact length, for event timing.
    void Step(double dt) {
        engine->Frame(dt);
        Input::BeginFrame();
    }

    // The archer's machine: idle -pullbow-> pull -releasebow-> release -(clip end)-> idle,
    // and release -toidle-> idle. The release clip calls Counter::Hit at its end.
    Animator* Archer(Counter*& counter) {
        // The counter is handed back through the reference so that a test can read its hits; the
        // event below is bound to that same component.
        GameObject* go = world().Create("archer");
        go->AddComponent<SpriteRenderer>();
        counter = go->AddComponent<Counter>();
        auto* a = go->AddComponent<Animator>();
        AnimatorController& c = a->controller;
        // Added ahead of the transitions, because naming a parameter the controller does not know
        // yet is reported as an error.
        c.AddBool("pullbow").AddTrigger("releasebow").AddTrigger("toidle");
        c.AddState("idle", AnimationClip("idle", 1, true).Sprite(0, "archery/archer_idle"));
        c.AddState("pull", AnimationClip("pull", 0.2f).Sprite(0, "archery/archer_pull"));
        c.AddState("release", AnimationClip("release", 0.5f)
                                  .Sprite(0, "archery/archer_release")
                                  .AddEvent(0.5f, Action::Bind(counter, "Hit", &Counter::Hit)));
        c.AddTransition("idle", "pull").When("pullbow");
        c.AddTransition("pull", "release").When("releasebow");
        c.AddTransition("release", "idle").When("toidle");
        return a;
    }
};

TEST_F(AnimatorTest, BoolsAndTriggersDriveTransitionsAndTriggersAreConsumed) {
    Counter* counter;
    Animator* a = Archer(counter);
    Frames(1);
    EXPECT_EQ(a->CurrentStateName(), "idle");
    EXPECT_EQ(a->gameObject()->GetComponent<SpriteRenderer>()->sprite, "archery/archer_idle");

    // A trigger stays set until a transition uses it, and idle has none that does.
    a->SetTrigger("releasebow");  // nothing uses it from idle: it waits
    Frames(3);
    EXPECT_EQ(a->CurrentStateName(), "idle");

    a->SetBool("pullbow", true);
    EXPECT_TRUE(a->GetBool("pullbow"));
    Frames(1);
    EXPECT_EQ(a->CurrentStateName(), "pull");
    EXPECT_EQ(a->gameObject()->GetComponent<SpriteRenderer>()->sprite, "archery/archer_pull");
    // At most one transition is taken per frame here: the first frame goes from idle to pull, and
    // only this second one uses the trigger left waiting.
    Frames(1);
    EXPECT_EQ(a->CurrentStateName(), "release") << "the waiting trigger is taken as soon as a transition uses it";

    // Cleared before going back to idle; left set, it would lead straight on to pull again.
    a->SetBool("pullbow", false);
    a->SetTrigger("toidle");
    Frames(1);
    EXPECT_EQ(a->CurrentStateName(), "idle");
    a->SetBool("pullbow", true);
    // One frame to reach pull and one more in which a trigger still set would have moved it on to
    // release.
    Frames(2);
    EXPECT_EQ(a->CurrentStateName(), "pull") << "releasebow was consumed by its first use";
}

TEST_F(AnimatorTest, ExitAfterTheClipEndsAndItsEndEventFiresOnce) {
    Counter* counter;
    Animator* a = Archer(counter);
    // Archer() links release to idle only through toidle, so the exit at the end of the clip is
    // added here.
    a->controller.AddTransition("release", "idle").AfterClipEnds();
    Frames(1);
    a->Play("release");
    Frames(29);  // 29/60 s: not at the end yet
    EXPECT_EQ(counter->hits, 0);
    EXPECT_EQ(a->CurrentStateName(), "release");
    // The 30th frame brings the clip to 0.5 s, where its event sits; the transition follows one
    // frame later.
    Frames(1);
    EXPECT_EQ(counter->hits, 1);
    EXPECT_EQ(a->CurrentStateName(), "release") << "the exit is taken on the frame after the end";
    Frames(1);
    EXPECT_EQ(a->CurrentStateName(), "idle");
    // A further second in idle shows that the event of the state left behind does not fire again.
    Frames(60);
    EXPECT_EQ(counter->hits, 1);
}

TEST_F(AnimatorTest, EventsFireOncePerPassWhateverTheFrameLength) {
    struct Case {
        bool loop;
        double frame;
        int frames;
        float eventAt;
        int expected;
    };
    // Each case runs for 2 s, as 120 frames of 1/60 or 30 of 1/15. That is six full passes of the
    // 0.3 s clip and part of a seventh, so an event at the start or at 0.1 is met seven times and
    // one at the end six times. With 1/15 s frames the clock goes from 0.067 to 0.133, so an event
    // must fire when its time is passed, not only when it is hit exactly.
    const Case cases[] = {
        {false, 1.0 / 60, 120, 0.1f, 1},  // single pass, small frames
        {false, 1.0 / 15, 30, 0.1f, 1},   // a long frame skips over 0.1
        {false, 1.0 / 15, 30, 0.0f, 1},   // at the very start
        {false, 1.0 / 15, 30, 0.3f, 1},   // at the very end
        {true, 1.0 / 60, 120, 0.1f, 7},   // 2 s of a 0.3 s loop: passes at 0.1, 0.4 ... 1.9
        {true, 1.0 / 15, 30, 0.1f, 7},
        {true, 1.0 / 15, 30, 0.0f, 7},  // starts of passes at 0, 0.3 ... 1.8
        {true, 1.0 / 15, 30, 0.3f, 6},  // ends of passes at 0.3 ... 1.8
    };
    for (const Case& c : cases) {
        GameObject* go = world().Create("clip");
        auto* counter = go->AddComponent<Counter>();
        auto* a = go->AddComponent<Animator>();
        // No Play is needed: the machine starts in the first state added. The new object per case
        // also starts its hits from zero.
        a->controller.AddState("s", AnimationClip("s", 0.3f, c.loop)
                                        .AddEvent(c.eventAt, Action::Bind(counter, "Hit", &Counter::Hit)));
        for (int i = 0; i < c.frames; ++i) Step(c.frame);
        EXPECT_EQ(counter->hits, c.expected) << "loop " << c.loop << " frame " << c.frame << " event " << c.eventAt;
        world().Destroy(go);
        Frames(1);
    }
}

TEST_F(AnimatorTest, PlayRestartsAStateFromItsBeginning) {
    GameObject* go = world().Create("kid");
    // A rest position away from the origin tells an offset added to it from one that overwrites
    // it.
    go->SetLocalPosition({2, 1, 0});
    auto* sr = go->AddComponent<SpriteRenderer>();
    auto* counter = go->AddComponent<Counter>();
    auto* a = go->AddComponent<Animator>();
    a->controller.AddState("stand", AnimationClip("stand", 1, true));
    a->controller.AddState("kidJump", AnimationClip("kidJump", 0.4f)
                                          .Sprite(0, "archery/kid_jump_a")
                                          .Sprite(0.2f, "archery/kid_jump_b")
                                          .Scale(0, {1, 1, 1})
                                          .Scale(0.4f, {2, 3, 1})
                                          .Offset(0, {0, 0, 0})
                                          .Offset(0.2f, {0, 1, 0})
                                          .Offset(0.4f, {0, 0, 0})
                                          .AddEvent(0, Action::Bind(counter, "Hit", &Counter::Hit)));
    a->controller.AddTransition("kidJump", "stand").AfterClipEnds();
    Frames(1);

    a->Play("kidJump");
    // A quarter of the way through the 0.4 s clip, y scale is 1 + 2 * 0.25 = 1.5. The offset is
    // halfway to its peak at 0.2 s, so y is 1 + 0.5 = 1.5.
    Frames(6);  // 0.1 s
    EXPECT_EQ(sr->sprite, "archery/kid_jump_a");
    EXPECT_NEAR(go->localScale().y, 1.5f, 1e-4);
    EXPECT_NEAR(go->localPosition().y, 1.5f, 1e-4) << "offsets ride on the rest position";
    // At 0.2 s the second sprite takes over and the offset peaks at 1, giving y = 1 + 1.
    Frames(6);
    EXPECT_EQ(sr->sprite, "archery/kid_jump_b");
    EXPECT_NEAR(go->localPosition().y, 2.0f, 1e-4);

    // The first pose is applied within Play itself, since no frame runs before the checks. The old
    // offset has to come off too, or y would keep the height of the broken-off jump.
    a->Play("kidJump");  // mid-jump: back to the start
    EXPECT_EQ(sr->sprite, "archery/kid_jump_a");
    EXPECT_NEAR(go->localPosition().y, 1.0f, 1e-4);
    EXPECT_NEAR(a->StateTime(), 0, 1e-9);
    Frames(1);
    EXPECT_EQ(counter->hits, 2) << "each start fires the event at time 0 again";

    // Movement from elsewhere must survive the offsets: x stays at 2 + 3 = 5, while y returns to 1
    // because the last offset is 0.
    go->SetLocalPosition(go->localPosition() + Vec3{3, 0, 0});  // a tween moves it mid-jump
    // Enough for the 24 frames of the jump and the exit to stand.
    Frames(30);
    EXPECT_EQ(a->CurrentStateName(), "stand");
    EXPECT_NEAR(go->localPosition().x, 5, 1e-4);
    EXPECT_NEAR(go->localPosition().y, 1, 1e-4);

    // States can also be played by index, in the order they were added, so 0 is stand.
    a->Play(0);
    EXPECT_EQ(a->CurrentStateName(), "stand");
    // An unknown name or an index out of range leaves the current state alone.
    a->Play("nosuchstate");
    a->Play(7);
    EXPECT_EQ(a->CurrentStateName(), "stand");
    EXPECT_TRUE(Log::Contains("warning: animator on \"kid\" has no state \"nosuchstate\""));
}

TEST_F(AnimatorTest, OnlyActiveEnabledAnimatorsAdvance) {
    Counter* counter;
    Animator* a = Archer(counter);
    Frames(1);
    // Play puts the state at time 0, and an inactive object or a disabled component has to hold it
    // there.
    a->Play("release");
    a->gameObject()->SetActive(false);
    Frames(60);
    EXPECT_NEAR(a->StateTime(), 0, 1e-9);
    a->gameObject()->SetActive(true);
    a->enabled = false;
    Frames(60);
    EXPECT_NEAR(a->StateTime(), 0, 1e-9);
    EXPECT_EQ(counter->hits, 0);
    a->enabled = true;
    // Exactly the 0.5 s of the clip: had any of the 120 stopped frames counted, the clip time
    // checks above would have failed.
    Frames(30);
    EXPECT_EQ(counter->hits, 1);
}

TEST_F(AnimatorTest, CopiesOfATemplateRunTheirOwnMachineAndEvents) {
    // A balloon: any state -explode-> burst; the burst's last frame removes the balloon.
    GameObject* tpl = world().CreateTemplate("balloon");
    tpl->AddComponent<SpriteRenderer>()->sprite = "archery/balloon_red";
    auto* remover = tpl->AddComponent<Counter>();
    auto* anim = tpl->AddComponent<Animator>();
    AnimatorController& c = anim->controller;
    c.AddBool("explode");
    c.AddState("float", AnimationClip("float", 1, true));
    // The event is bound to the template's own Counter. Each copy has to call its own instead, or
    // a burst copy would not remove itself.
    c.AddState("burst", AnimationClip("burst", 0.3f)
                            .Sprite(0, "archery/balloon_pop_1")
                            .Sprite(0.1f, "archery/balloon_pop_2")
                            .Sprite(0.2f, "archery/balloon_pop_3")
                            .AddEvent(0.3f, Action::Bind(remover, "Remove", &Counter::Remove)));
    // Any state includes burst itself, so a bool that stays true keeps the condition met while the
    // burst is playing.
    c.AddAnyStateTransition("burst").When("explode");

    // Held as Ref because the burst destroys the object; the Ref then tests false, where a plain
    // pointer could not tell.
    Ref<GameObject> a = world().Instantiate(tpl, {0, 0, 0});
    Ref<GameObject> b = world().Instantiate(tpl, {2, 0, 0});
    Frames(1);
    a->GetComponent<Animator>()->SetBool("explode", true);
    // Lands between 0.1 and 0.2 s of the burst, where the second picture shows. A burst restarted
    // each frame would still show the first.
    Frames(9);
    EXPECT_EQ(a->GetComponent<SpriteRenderer>()->sprite, "archery/balloon_pop_2")
        << "the bool stays set, yet the burst is not restarted every frame";
    // Twenty frames in all, about 0.33 s, which passes the removing event at 0.3 s.
    Frames(11);
    EXPECT_FALSE(a) << "the copy's own event removed it";
    ASSERT_TRUE(b);
    EXPECT_EQ(b->GetComponent<Animator>()->CurrentStateName(), "float");
    EXPECT_EQ(b->GetComponent<SpriteRenderer>()->sprite, "archery/balloon_red");

    JsonWriter out;
    out.BeginObject();
    // Describe adds its field to an object already open, so the caller opens and closes it.
    b->GetComponent<Animator>()->Describe(out);
    out.EndObject();
    EXPECT_EQ(out.str(), R"({"animatorState":"float"})");
}

TEST_F(AnimatorTest, UnknownParametersAreReportedAndNeverSatisfied) {
    GameObject* go = world().Create("train");
    auto* a = go->AddComponent<Animator>();
    a->controller.AddBool("IsTrainMoving");
    a->controller.AddState("still", AnimationClip("still", 1, true));
    a->controller.AddState("moving", AnimationClip("moving", 1, true));
    // Misspelt on purpose: the error comes when the transition is added, and the transition can
    // then never be taken, even with the real parameter set.
    a->controller.AddTransition("still", "moving").When("IsTrainMovng");
    EXPECT_TRUE(Log::Contains("error: animator: a transition names the unknown parameter \"IsTrainMovng\""));

    a->SetBool("IsTrainMoving", true);
    // A bool cannot be set as a trigger; the call is reported and changes no state.
    a->SetTrigger("IsTrainMoving");  // wrong kind
    Frames(2);
    EXPECT_EQ(a->CurrentStateName(), "still");
    EXPECT_TRUE(Log::Contains("warning: animator on \"train\" has no trigger \"IsTrainMoving\""));
    // A missing bool reads as false on every call, but its warning is logged just once.
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(a->GetBool("missing"));
    EXPECT_EQ(std::count(Log::Captured().begin(), Log::Captured().end(),
                         "warning: animator on \"train\" has no bool \"missing\""),
              1)
        << "reported once, not every frame";
}

}  // namespace
}  // namespace tt::test
