#include "PhysicsFixture.h"
#include "platform/automation/SceneDump.h"

namespace tt::test {
namespace {

class BodyTest : public PhysicsFixture {};

TEST_F(BodyTest, OnlyDynamicBodiesWithGravityFallAndSwitchingToDynamicStartsTheFall) {
    struct Case {
        const char* name;
        RigidbodyType2D type;
        float gravityScale;
    } still[] = {
        {"kinematic", RigidbodyType2D::Kinematic, 1},
        {"static", RigidbodyType2D::Static, 1},
        {"dynamic without gravity", RigidbodyType2D::Dynamic, 0},
    };
    for (const Case& c : still) {
        SCOPED_TRACE(c.name);
        GameObject* apple = Ball("Apple", {0, 3}, 0.2f, c.type);
        auto* body = apple->GetComponent<Rigidbody2D>();
        body->gravityScale = c.gravityScale;
        Frames(30);
        EXPECT_FLOAT_EQ(apple->position().y, 3);
        body->bodyType = RigidbodyType2D::Dynamic;
        body->gravityScale = 1;
        Frames(30);
        // Half a second of free fall: v = g t, drop = g t^2 / 2 (the step integrates
        // velocity first, so a touch more).
        EXPECT_NEAR(body->velocity().y, -9.81f * 0.5f, 0.05f);
        EXPECT_NEAR(apple->position().y, 3 - 0.5f * 9.81f * 0.25f, 0.05f);
        EXPECT_NE(SceneDump::Json(false).find("\"bodyType\":\"Dynamic\""), std::string::npos);
        world().Destroy(apple);
        Frames(1);
    }
}

// A force is continuous for exactly one step: its effect is F/m * step, once. A force added
// in the frame a body becomes dynamic (a launch) counts too.
TEST_F(BodyTest, ForceAndTorqueActForOneStep) {
    Physics2D::gravity = {0, 0};
    for (bool launchedFromKinematic : {false, true}) {
        SCOPED_TRACE(launchedFromKinematic ? "launched from kinematic" : "dynamic");
        GameObject* box = Box("Crate", {0, 0}, {1, 1},
                              launchedFromKinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
        auto* body = box->GetComponent<Rigidbody2D>();
        body->mass = 2;
        Frames(2);
        body->SetIsKinematic(false);
        body->AddForce({6, 0});
        body->AddForce({6, 0});
        body->AddTorque(1);
        Frames(1);
        const float step = PhysicsWorld::kStep;
        EXPECT_NEAR(body->velocity().x, 12 / 2.f * step, 1e-4f);
        // A 1 x 1 box of mass 2 turns with inertia 2 / 6.
        float degreesPerSecond = 1 / (2 / 6.f) * step * 180 / 3.14159265f;
        EXPECT_NEAR(body->angularVelocity(), degreesPerSecond, 1e-2f);
        Frames(10);
        EXPECT_NEAR(body->velocity().x, 12 / 2.f * step, 1e-4f);
        world().Destroy(box);
        Frames(1);
    }
}

TEST_F(BodyTest, MovingTheObjectTeleportsItsBodyAndKeepsItsVelocity) {
    Physics2D::gravity = {0, 0};
    GameObject* ball = Ball("Ball", {0, 0}, 0.25f);
    auto* body = ball->GetComponent<Rigidbody2D>();
    body->SetVelocity({1, 0});
    Frames(30);
    EXPECT_NEAR(ball->position().x, 0.5f, 1e-3f);
    ball->SetPosition({-4, 2});
    Frames(30);
    EXPECT_NEAR(ball->position().x, -3.5f, 1e-3f);
    EXPECT_NEAR(ball->position().y, 2, 1e-5f);
    EXPECT_NEAR(body->velocity().x, 1, 1e-5f);
}

// Short moves travel (pushing what is in the way); moves beyond one step's reach jump.
TEST_F(BodyTest, MovePositionArrivesInOneStepAndLeavesNoVelocity) {
    for (Vec2 target : {Vec2{1, 0.5f}, Vec2{4, 2}}) {
        SCOPED_TRACE(target.x);
        GameObject* paddle = Box("Paddle", {0, 0}, {1, 0.2f}, RigidbodyType2D::Kinematic);
        auto* body = paddle->GetComponent<Rigidbody2D>();
        body->MovePosition(target);
        Frames(1);
        EXPECT_NEAR(paddle->position().x, target.x, 1e-4f);
        EXPECT_NEAR(paddle->position().y, target.y, 1e-4f);
        EXPECT_EQ(body->velocity(), (Vec2{0, 0}));
        Frames(5);
        EXPECT_NEAR(paddle->position().x, target.x, 1e-4f);
        world().Destroy(paddle);
        Frames(1);
    }
}

// Several steps for a long frame, but never more than the cap: a stall does not make the
// game replay seconds of physics at once.
TEST_F(BodyTest, LongFramesRunSeveralStepsUpToTheCap) {
    struct Case {
        double frame;
        uint64_t steps;
    } cases[] = {{1 / 60.0, 1}, {1 / 30.0, 2}, {0.05, 3}, {2.0, PhysicsWorld::kMaxStepsPerFrame}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        uint64_t before = physics().stepCount();
        physics().PhysicsPhase(static_cast<float>(c.frame));
        physics().PhysicsPhase(0);  // the leftover of a capped frame is dropped, not carried
        EXPECT_EQ(physics().stepCount() - before, c.steps);
    }
}

// A dynamic body's step writes its pose to its object, also under a scaled parent; children
// without a body ride along with it.
TEST_F(BodyTest, DynamicBodiesWriteTheirPoseBackUnderAParent) {
    GameObject* shelf = world().Create("Shelf");
    shelf->SetPosition({5, 0});
    shelf->SetLocalScale({2, 2, 1});
    GameObject* apple = Ball("Apple", {5, 4}, 0.1f);
    apple->SetParent(shelf);
    GameObject* leaf = world().Create("Leaf", apple);
    leaf->SetLocalPosition({0, 0.5f});
    Frames(30);
    float y = 4 - 0.5f * 9.81f * 0.25f;
    EXPECT_NEAR(apple->position().y, y, 0.05f);
    EXPECT_NEAR(apple->localPosition().y, y / 2, 0.03f);
    EXPECT_NEAR(leaf->position().y, apple->position().y + 0.5f, 1e-4f);
    EXPECT_NEAR(apple->position().x, 5, 1e-4f);
}

TEST_F(BodyTest, DumpShowsBodyTypeVelocityAndColliderState) {
    GameObject* crate = Box("Crate", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic, true);
    crate->GetComponent<Rigidbody2D>()->SetVelocity({1.5f, 0});
    crate->GetComponent<BoxCollider2D>()->enabled = false;
    Frames(1);
    std::string dump = SceneDump::Json(false);
    EXPECT_NE(dump.find("\"Rigidbody2D\":{\"bodyType\":\"Kinematic\",\"velocity\":[1.5,0]}"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"BoxCollider2D\":{\"enabled\":false,\"trigger\":true}"), std::string::npos) << dump;
}

}  // namespace
}  // namespace tt::test
