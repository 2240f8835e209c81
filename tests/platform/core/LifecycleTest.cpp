/*
 * Pins down the order in which the engine calls components and how long objects and handles to
 * them stay valid. Probe components append "label.callback" to one shared list; a test clears it,
 * does one step or runs some frames, and compares the list, so both a missing and an extra call
 * show up. Other tests cover copying a hierarchy, replacing a scene, looking objects up and
 * combining parent and child transforms.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/Ref.h"

namespace tt::test {
namespace {

// One list for all probes, so that the order between different objects is visible and not just the
// order within one.
std::vector<std::string> g_events;

// Logs its callbacks under its label. Its handles and update counter also serve as sample fields
// for the copy test.
class Probe : public Component {
    TT_COMPONENT(Probe)
public:
    std::string label = "p";
    Ref<GameObject> buddy;
    Ref<Probe> buddyProbe;
    int updates = 0;
    void Awake() override { g_events.push_back(label + ".awake"); }
    void Start() override { g_events.push_back(label + ".start"); }
    void Update() override {
        ++updates;
        g_events.push_back(label + ".update");
    }
    void OnEnable() override { g_events.push_back(label + ".enable"); }
    void OnDisable() override { g_events.push_back(label + ".disable"); }
    void OnDestroy() override { g_events.push_back(label + ".destroy"); }
};

// The label is set only after AddComponent returns, so a callback made during that call would log
// the default "p". In a scene build waking comes later and sees the real label.
Probe* AddProbe(GameObject* go, const std::string& label) {
    auto* p = go->AddComponent<Probe>();
    p->label = label;
    return p;
}

class LifecycleTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Cleared last, to drop events left by an earlier test or by the base set-up.
        g_events.clear();
    }
};

TEST_F(LifecycleTest, SceneObjectsAwakeAfterWiringAndStartBeforeFirstUpdate) {
    SceneManager::Register("t", [] {
        World& w = World::Current();
        AddProbe(w.Create("a"), "a");
        GameObject* b = w.Create("b");
        b->SetActive(false);
        AddProbe(b, "b");
        g_events.push_back("built");
    });
    ASSERT_TRUE(SceneManager::LoadNow("t"));
    // "built" comes first: no component wakes until the whole builder has run, so Awake can rely
    // on objects wired up later in it. The inactive "b" logs nothing.
    EXPECT_EQ(g_events, (std::vector<std::string>{"built", "a.awake", "a.enable"}));
    g_events.clear();
    Frames(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.start", "a.update"}));

    // First activation later: created at that moment, started before its next update.
    g_events.clear();
    // FindAny is needed because Find skips inactive objects.
    world().FindAny("b")->SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"b.awake", "b.enable"}));
    g_events.clear();
    Frames(1);
    // "b.start" precedes even "a.update": waiting starts run before the frame's updates, not just
    // before the object's own.
    EXPECT_EQ(g_events, (std::vector<std::string>{"b.start", "a.update", "b.update"}));
}

TEST_F(LifecycleTest, InactiveObjectsGetNoUpdatesAndComeBackWithEnable) {
    GameObject* parent = world().Create("parent");
    GameObject* child = world().Create("child", parent);
    Probe* p = AddProbe(child, "c");
    Frames(2);
    EXPECT_EQ(p->updates, 2);
    parent->SetActive(false);
    // The child's own flag stays on; it is inactive only through its parent, so it returns by
    // itself when the parent does.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    Frames(3);
    EXPECT_EQ(p->updates, 2);
    g_events.clear();
    parent->SetActive(true);
    Frames(1);
    // No second awake or start: reactivation repeats only enable.
    EXPECT_EQ(g_events, (std::vector<std::string>{"c.enable", "c.update"}));
}

TEST_F(LifecycleTest, HandlesReadNullOnceDestroyedAtEndOfFrame) {
    GameObject* a = world().Create("a");
    Probe* p = AddProbe(a, "a");
    Ref<GameObject> obj(a);
    Ref<Probe> comp(p);
    world().Destroy(a);
    EXPECT_TRUE(obj) << "destroy is deferred to the end of the frame";
    Frames(1);
    EXPECT_FALSE(obj);
    EXPECT_FALSE(comp);
    EXPECT_EQ(world().Find("a"), nullptr);
    // The freed slot is reused; the old handle must not see the newcomer.
    GameObject* b = world().Create("b");
    // The new object has the same slot index as the dead one, so the index alone cannot tell them
    // apart and a handle has to check more than that.
    EXPECT_EQ(b->Id().index, obj.Id().index);
    EXPECT_FALSE(obj);
    EXPECT_EQ(g_events.back(), "a.destroy");
}

TEST_F(LifecycleTest, CopyRemapsHandlesInsideTheHierarchyAndKeepsOthers) {
    GameObject* outside = world().Create("outside");
    GameObject* tpl = world().CreateTemplate("Wagon");
    GameObject* wheel = world().Create("Wheel", tpl);
    Probe* root = AddProbe(tpl, "root");
    Probe* inner = AddProbe(wheel, "inner");
    // Two handles point inside the template and one outside it, to tell remapped handles from
    // those that are kept.
    root->buddy = wheel;
    root->buddyProbe = inner;
    inner->buddy = outside;
    root->updates = 7;  // current field values travel with the copy
    Frames(1);
    EXPECT_TRUE(g_events.empty()) << "templates never wake";

    GameObject* copy = world().Instantiate(tpl, {2, 3, 0}, 90, outside);
    auto* cr = copy->GetComponent<Probe>();
    GameObject* cw = copy->FindChild("Wheel");
    ASSERT_NE(cw, nullptr);
    EXPECT_EQ(cr->buddy.get(), cw);
    EXPECT_EQ(cr->buddyProbe.get(), cw->GetComponent<Probe>());
    EXPECT_EQ(cw->GetComponent<Probe>()->buddy.get(), outside);
    // Still 7 and not 8: the frame run above did not update the template.
    EXPECT_EQ(cr->updates, 7);
    EXPECT_EQ(copy->parent(), outside);
    EXPECT_FLOAT_EQ(copy->position().x, 2);
    EXPECT_FLOAT_EQ(copy->rotation(), 90);
    // The whole copy wakes, parent before child, before any part of it is enabled. The labels are
    // already the template's, so field values are copied before Awake runs.
    EXPECT_EQ(g_events, (std::vector<std::string>{"root.awake", "inner.awake", "root.enable", "inner.enable"}));
    // The template's own handles are untouched.
    EXPECT_EQ(root->buddy.get(), wheel);
}

TEST_F(LifecycleTest, SceneChangeHappensAtEndOfFrameAndKeepsSurvivors) {
    SceneManager::Register("one", [] {
        World& w = World::Current();
        AddProbe(w.Create("keeper"), "k");
        AddProbe(w.Create("local"), "l");
    });
    SceneManager::Register("two", [] { AddProbe(World::Current().Create("fresh"), "f"); });
    SceneManager::LoadNow("one");
    GameObject* keeper = world().Find("keeper");
    world().DontDestroyOnLoad(keeper);
    // Uses up the keeper's and the local's first start, so that neither appears in the list
    // compared below.
    Frames(1);
    g_events.clear();

    class Loader : public Component {
        TT_COMPONENT(Loader)
    public:
        // LoadScene only asks for the change, unlike LoadNow, so the running update can finish on
        // live objects.
        void Update() override { SceneManager::LoadScene("two"); }
    };
    world().Find("local")->AddComponent<Loader>();
    g_events.clear();
    Frames(1);  // the loader starts, asks for "two" in its first update
    EXPECT_EQ(SceneManager::activeSceneName(), "two");
    EXPECT_NE(world().Find("keeper"), nullptr);
    EXPECT_EQ(world().Find("local"), nullptr);
    // The old scene ran its whole frame, then it was replaced.
    std::vector<std::string> want = {"k.update", "l.update", "l.disable", "l.destroy", "f.awake", "f.enable"};
    // The keeper gets no disable or destroy and does not wake again. "fresh" is awake but not
    // started, since its start belongs to the next frame.
    EXPECT_EQ(g_events, want);
}

TEST_F(LifecycleTest, UnknownSceneLogsAndStays) {
    SceneManager::Register("here", [] { World::Current().Create("x"); });
    SceneManager::LoadNow("here");
    SceneManager::LoadScene("nowhere");
    Frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "here");
    // Stops the test here if nothing was logged, since back() on an empty list is undefined.
    ASSERT_FALSE(Log::Captured().empty());
    EXPECT_NE(Log::Captured().back().find("nowhere"), std::string::npos);
}

TEST_F(LifecycleTest, FindByNamePathAndTag) {
    GameObject* canvas = world().Create("Canvas");
    GameObject* play = world().Create("PlayButton", canvas);
    play->tag = "Button";
    GameObject* hidden = world().Create("Hidden");
    hidden->SetActive(false);
    EXPECT_EQ(world().Find("Canvas/PlayButton"), play);
    EXPECT_EQ(world().Find("PlayButton"), play);
    EXPECT_EQ(world().FindWithTag("Button"), play);
    EXPECT_EQ(world().Find("Hidden"), nullptr) << "find sees active objects only";
    EXPECT_EQ(world().FindAny("Hidden"), hidden);
    // Every part of a path has to match; an existing "Canvas" is not enough.
    EXPECT_EQ(world().Find("Canvas/Nope"), nullptr);
}

TEST_F(LifecycleTest, DestroyInsideUpdateOfAnotherObjectIsSafe) {
    class Killer : public Component {
        TT_COMPONENT(Killer)
    public:
        Ref<GameObject> victim;
        void Update() override {
            // The handle reads null once the victim is gone, so later frames do not ask for its
            // destruction again.
            if (victim) World::Current().Destroy(victim.get());
        }
    };
    GameObject* v = world().Create("victim");
    Probe* vp = AddProbe(v, "v");
    world().Create("killer")->AddComponent<Killer>()->victim = v;
    // The extra frames let the killer update after the victim has gone.
    Frames(3);
    EXPECT_EQ(world().Find("victim"), nullptr);
    (void)vp;
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "v.destroy"), 1);
}

TEST_F(LifecycleTest, WorldTransformFollowsParents) {
    GameObject* p = world().Create("p");
    GameObject* c = world().Create("c", p);
    p->SetLocalPosition({1, 1, 0});
    p->SetLocalScale({2, 2, 1});
    p->SetLocalRotation(90);
    c->SetLocalPosition({1, 0, 0});
    // The child's (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then moved by
    // (1, 1) to (1, 3).
    EXPECT_NEAR(c->position().x, 1, 1e-5);
    EXPECT_NEAR(c->position().y, 3, 1e-5);
    // Sets a world position, so the parent's transform is undone to find the local one: (5, 5)
    // less (1, 1) is (4, 4), turned back (4, -4), halved (2, -2).
    c->SetPosition({5, 5, 0});
    EXPECT_NEAR(c->position().x, 5, 1e-5);
    EXPECT_NEAR(c->position().y, 5, 1e-5);
    // Re-parenting keeps the world position by default.
    c->SetParent(nullptr);
    EXPECT_NEAR(c->localPosition().x, 5, 1e-5);
    // The parent's scale of 2 is taken over into the child's own, so its size in the world stays
    // the same too.
    EXPECT_NEAR(c->localScale().x, 2, 1e-5);
}

}  // namespace
}  // namespace tt::test
