#include "PhysicsFixture.h"

namespace tt::test {
namespace {

using Lines = std::vector<std::string>;

class LifetimeTest : public PhysicsFixture {};

// Copies of a template get bodies and colliders of their own; the template itself takes no
// part in physics; a destroyed copy leaves nothing behind.
TEST_F(LifetimeTest, TemplateCopiesGetTheirOwnBodiesAndTakeThemAlong) {
    GameObject* apple = world().CreateTemplate("Apple");
    apple->SetPosition({0, 3});
    apple->AddComponent<Rigidbody2D>()->SetVelocity({1, 0});
    apple->AddComponent<CircleCollider2D>()->radius = 0.25f;
    GameObject* a = world().Instantiate(apple, {-2, 3, 0});
    GameObject* b = world().Instantiate(apple, {2, 3, 0});
    b->GetComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    Frames(30);
    // Both copies start with the template's velocity; only the dynamic one falls.
    EXPECT_LT(a->position().y, 2);
    EXPECT_NEAR(a->position().x, -1.5f, 1e-3f);
    EXPECT_NEAR(b->position().x, 2.5f, 1e-3f);
    EXPECT_FLOAT_EQ(b->position().y, 3);
    EXPECT_EQ(apple->position(), (Vec3{0, 3, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({2.5f, 3}), b->GetComponent<CircleCollider2D>());

    world().Destroy(b);
    Frames(1);
    EXPECT_EQ(Physics2D::OverlapPoint({2.5f, 3}), nullptr);
}

// A scene change drops the old scene's contacts without a word; an object kept across the
// load keeps its collider working in the new scene.
TEST_F(LifetimeTest, SceneLoadsDropOldContactsAndKeepSurvivors) {
    SceneManager::Register("first", [] {
        World& w = World::Current();
        GameObject* zone = w.Create("Zone");
        zone->AddComponent<ContactLog>();
        auto* box = zone->AddComponent<BoxCollider2D>();
        box->isTrigger = true;
        w.DontDestroyOnLoad(zone);
        GameObject* visitor = w.Create("Visitor");
        visitor->AddComponent<ContactLog>();
        visitor->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
        visitor->AddComponent<BoxCollider2D>();
    });
    SceneManager::Register("second", [] {
        GameObject* guest = World::Current().Create("Guest");
        guest->SetPosition({0.3f, 0});
        guest->AddComponent<ContactLog>();
        guest->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
        guest->AddComponent<BoxCollider2D>();
    });
    SceneManager::LoadNow("first");
    Frames(2);
    ASSERT_EQ(Heard("Zone"), (Lines{"enter:Visitor"}));
    Log().clear();
    SceneManager::LoadNow("second");
    Frames(2);
    EXPECT_EQ(Heard("Zone"), (Lines{"enter:Guest"}));
    EXPECT_EQ(Heard("Guest"), (Lines{"enter:Zone"}));
    EXPECT_EQ(Log().size(), 2u);
}

TEST_F(LifetimeTest, IgnoredLayerPairsNeitherCollideNorTrigger) {
    PhysicsLayers::Define(3, "Ghosts");
    PhysicsLayers::IgnoreLayerCollision(3, 0);
    Box("Floor", {0, 0}, {4, 0.5f});
    Box("Sensor", {0, -2}, {4, 0.5f}, std::nullopt, true);
    GameObject* ghost = Ball("Ghost", {0, 1}, 0.2f);
    ghost->layer = PhysicsLayers::NameToLayer("Ghosts");
    Frames(60);
    EXPECT_LT(ghost->position().y, -2.5f);
    EXPECT_TRUE(Log().empty());

    // Switching the pair back on takes effect for colliders already in place.
    PhysicsLayers::IgnoreLayerCollision(3, 0, false);
    ghost->SetPosition({0, 1});
    ghost->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    Frames(60);
    EXPECT_NEAR(ghost->position().y, 0.45f, 0.02f);
    EXPECT_EQ(Heard("Ghost"), (Lines{"hit:Floor"}));
    EXPECT_EQ(Log().size(), 2u);
}

}  // namespace
}  // namespace tt::test
