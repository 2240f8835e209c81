/*
 * Checks that destroys and scene loads requested at awkward moments, from a destroy handler, a
 * frame update or a scene builder, wait for a point where they can be carried out. Small
 * components make the request from their own callback, and a scene named queues_a sets them up.
 * The tests then load or run frames and look at which scene is active and which objects and
 * components are left. What was queued shows only after a frame has run.
 */
#include <string>

#include "EngineFixture.h"
#include "platform/core/Ref.h"

namespace tt::test {
namespace {

class Marker : public Component {
    TT_COMPONENT(Marker)
};

// Destroys another object's component from its own OnDestroy.
class DestroyOnDestroy : public Component {
    TT_COMPONENT(DestroyOnDestroy)
public:
    Ref<Marker> victim;
    void OnDestroy() override {
        if (Marker* m = victim.get()) World::Current().Destroy(m);
    }
};

// Asks for a scene at once from inside its frame update.
class LoadFromUpdate : public Component {
    TT_COMPONENT(LoadFromUpdate)
public:
    bool loaded = false;
    void Update() override {
        // Update runs again while the object lives, so the flag keeps this to one request.
        if (!loaded) {
            loaded = true;
            SceneManager::LoadNow("queues_b");
        }
    }
};

class WorldQueuesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Registered here because all three tests end up in this scene.
        SceneManager::Register("queues_b", [] { World::Current().Create("InB"); });
    }
};

TEST_F(WorldQueuesTest, DestroysQueuedByDestroyHandlersDuringASceneLoadAreSafe) {
    // Cleared in root order: the first handler queues a component of an object cleared after
    // it, and one of an object that survives the load.
    SceneManager::Register("queues_a", [] {
        World& w = World::Current();
        GameObject* first = w.Create("First");
        GameObject* later = w.Create("Later");
        GameObject* keeper = w.Create("Keeper");
        w.DontDestroyOnLoad(keeper);
        // Clearing First queues Later's Marker, and Later is then cleared with that entry still
        // waiting. Clearing Later queues the Marker of Keeper, which stays, so that entry has to
        // be carried out.
        first->AddComponent<DestroyOnDestroy>()->victim = later->AddComponent<Marker>();
        later->AddComponent<DestroyOnDestroy>()->victim = keeper->AddComponent<Marker>();
    });
    ASSERT_TRUE(SceneManager::LoadNow("queues_a"));
    ASSERT_TRUE(SceneManager::LoadNow("queues_b"));
    Frames(2);
    GameObject* keeper = world().Find("Keeper");
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->GetComponent<Marker>(), nullptr) << "what was queued for a survivor still happens";
    EXPECT_NE(world().Find("InB"), nullptr);
}

TEST_F(WorldQueuesTest, LoadingAtOnceFromInsideAnUpdateWaitsForTheEndOfTheFrame) {
    SceneManager::Register("queues_a", [] { World::Current().Create("Loader")->AddComponent<LoadFromUpdate>(); });
    ASSERT_TRUE(SceneManager::LoadNow("queues_a"));
    // One frame is enough: the request comes in its update and the switch at its end.
    Frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "queues_b");
    EXPECT_EQ(world().Find("Loader"), nullptr);
    EXPECT_TRUE(Log::Contains(
        "error: scene \"queues_b\" was asked to load at once from inside a frame; it loads at the end of the frame"));
}

TEST_F(WorldQueuesTest, ABuilderThatLoadsAnotherSceneAtOnceFinishesItsOwnFirst) {
    SceneManager::Register("queues_a", [] {
        GameObject* doomed = World::Current().Create("Doomed");
        World::Current().Destroy(doomed);
        World::Current().Create("Built")->AddComponent<Marker>();
        // Asked for while queues_a is still being built, so the outer load must return with Built
        // in place and its Marker active; queues_b takes over in the next frame.
        SceneManager::LoadNow("queues_b");
    });
    ASSERT_TRUE(SceneManager::LoadNow("queues_a"));
    GameObject* built = world().Find("Built");
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->GetComponent<Marker>()->IsActiveAndEnabled());
    Frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "queues_b");
}

}  // namespace
}  // namespace tt::test
