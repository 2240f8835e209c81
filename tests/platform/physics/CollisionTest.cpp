#include "PhysicsFixture.h"
#include "platform/anim/Tweens.h"

namespace tt::test {
namespace {

using Lines = std::vector<std::string>;

class CollisionTest : public PhysicsFixture {
protected:
    // A bouncy ball between two walls, without gravity, flying right.
    GameObject* BallBetweenWalls() {
        Physics2D::gravity = {0, 0};
        Box("LeftWall", {-3, 0}, {0.5f, 6});
        Box("RightWall", {3, 0}, {0.5f, 6});
        GameObject* ball = Ball("Ball", {0, 0}, 0.25f);
        ball->GetComponent<CircleCollider2D>()->sharedMaterial = PhysicsMaterial2D{0, 1};
        ball->GetComponent<Rigidbody2D>()->SetVelocity({6, 0});
        return ball;
    }
};

TEST_F(CollisionTest, BallBouncesOffWallsAndNamesEachWallItHits) {
    GameObject* ball = BallBetweenWalls();
    auto* body = ball->GetComponent<Rigidbody2D>();
    Frames(30);  // 0.5 s: 2.5 units to the right wall's face
    EXPECT_EQ(Heard("Ball"), (Lines{"hit:RightWall"}));
    EXPECT_EQ(Heard("RightWall"), (Lines{"hit:Ball"}));
    EXPECT_LT(body->velocity().x, -5.5f);
    EXPECT_LT(ball->position().x, 2.75f);
    Frames(60);
    EXPECT_EQ(Heard("Ball"), (Lines{"hit:RightWall", "hit:LeftWall"}));
    EXPECT_GT(body->velocity().x, 5.5f);
}

// A collider being rebuilt under a resting body (here a floor being scaled, as a brick
// shrinks away) is the same contact, not a new collision; touching again after leaving is.
TEST_F(CollisionTest, RebuildingATouchedColliderIsNoNewCollision) {
    GameObject* floor = Box("Floor", {0, 0}, {4, 0.5f});
    GameObject* ball = Ball("Ball", {0, 1}, 0.25f);
    Frames(60);
    ASSERT_EQ(Heard("Ball"), (Lines{"hit:Floor"}));
    Tweens::Scale(floor, {1.5f, 1, 1}, 1).SetEase(Ease::Linear);
    Frames(60);
    EXPECT_EQ(Heard("Ball"), (Lines{"hit:Floor"}));
    EXPECT_NEAR(floor->GetComponent<BoxCollider2D>()->Bounds()->Size().x, 6, 1e-3);

    ball->SetPosition({0, 1.5f});
    Frames(60);
    EXPECT_EQ(Heard("Ball"), (Lines{"hit:Floor", "hit:Floor"}));
}

// A body left at rest falls asleep; taking its support away in any way must wake it.
TEST_F(CollisionTest, TakingTheFloorAwayWakesWhatRestsOnIt) {
    struct Case {
        const char* name;
        std::function<void(GameObject* floor)> takeAway;
    } cases[] = {
        {"collider switched off", [](GameObject* f) { f->GetComponent<BoxCollider2D>()->enabled = false; }},
        {"object deactivated", [](GameObject* f) { f->SetActive(false); }},
        {"moved away", [](GameObject* f) { f->SetPosition({0, -5}); }},
        {"turned into a sensor", [](GameObject* f) { f->GetComponent<BoxCollider2D>()->isTrigger = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* floor = Box("Floor", {0, 0}, {4, 0.5f});
        GameObject* ball = Ball("Ball", {0, 0.5f}, 0.25f);
        Frames(120);
        ASSERT_NEAR(ball->position().y, 0.5f, 0.02f);
        c.takeAway(floor);
        Frames(30);
        EXPECT_LT(ball->position().y, -0.5f);
        for (GameObject* root : world().Roots()) world().Destroy(root);
        Frames(1);
    }
}

// Handlers may destroy both objects of the contact, or ask for another scene at once (which
// waits for the end of the frame); the rest of the delivery must neither reach destroyed
// objects nor touch freed memory.
TEST_F(CollisionTest, HandlersMayDestroyEverythingMidDelivery) {
    SceneManager::Register("empty", [] {});
    struct Case {
        const char* name;
        std::function<void(GameObject* self, GameObject* other)> handler;
        bool onlyFirstHears;
    } cases[] = {
        {"destroy both", [](GameObject* self, GameObject* other) {
             World::Current().Destroy(self);
             World::Current().Destroy(other);
         },
         true},
        {"load another scene", [](GameObject*, GameObject*) { SceneManager::LoadNow("empty"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneManager::LoadNow("empty");
        Log().clear();
        GameObject* ball = BallBetweenWalls();
        // Whichever of the two hears first runs the handler; a second listener on the same
        // object, and the other object, must then hear nothing.
        for (GameObject* self : {ball, world().Find("RightWall")}) {
            self->GetComponent<ContactLog>()->onContact = [&, self](GameObject* other) { c.handler(self, other); };
            self->AddComponent<ContactLog>();
        }
        Frames(40);
        if (c.onlyFirstHears) {
            EXPECT_EQ(Log().size(), 1u);
        } else {
            EXPECT_GE(Log().size(), 1u);
        }
        EXPECT_EQ(world().Find("Ball"), nullptr);
    }
}

}  // namespace
}  // namespace tt::test
