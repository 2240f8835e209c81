#include "PhysicsFixture.h"
#include "platform/anim/Tweens.h"

namespace tt::test {
namespace {

using Lines = std::vector<std::string>;

class TriggerTest : public PhysicsFixture {
protected:
    // A trigger zone at the origin, with no body of its own.
    GameObject* Zone() { return Box("Zone", {0, 0}, {1, 1}, std::nullopt, true); }
    // A kinematic mover that a linear tween carries through the zone in one second.
    GameObject* TweenedMover() {
        GameObject* mover = Box("Mover", {-3, 0}, {0.5f, 0.5f}, RigidbodyType2D::Kinematic);
        Tweens::Move(mover, {3, 0, 0}, 1).SetEase(Ease::Linear);
        return mover;
    }
};

// Every way a collider comes to pass through a trigger, and each must report exactly once
// on the way in and once on the way out.
TEST_F(TriggerTest, PassingThroughEntersOnceAndExitsOnce) {
    struct Case {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"kinematic body moved by a tween", [this] { TweenedMover(); }},
        {"child collider of a tweened body",
         [this] {
             GameObject* parent = Body("Carrier", {-3, 0}, RigidbodyType2D::Kinematic);
             GameObject* child = Box("Mover", {-3, 0}, {0.5f, 0.5f});
             child->SetParent(parent);
             Tweens::Move(parent, {3, 0, 0}, 1).SetEase(Ease::Linear);
         }},
        {"dynamic body falling through", [this] { Ball("Mover", {0, 2}, 0.25f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Zone();
        c.make();
        Frames(90);
        EXPECT_EQ(Heard("Mover"), (Lines{"enter:Zone", "exit:Zone"}));
        EXPECT_EQ(Heard("Zone"), (Lines{"enter:Mover", "exit:Mover"}));
        EXPECT_EQ(Log().size(), 4u);
        SceneManager::Register("empty", [] {});
        SceneManager::LoadNow("empty");
        Log().clear();
    }
}

TEST_F(TriggerTest, SwitchedOffOrBodilessCollidersNeverReport) {
    struct Case {
        const char* name;
        std::function<void(GameObject* zone, GameObject* mover)> prepare;
    } cases[] = {
        {"mover's collider off", [](GameObject*, GameObject* m) { m->GetComponent<BoxCollider2D>()->enabled = false; }},
        {"zone's collider off", [](GameObject* z, GameObject*) { z->GetComponent<BoxCollider2D>()->enabled = false; }},
        // Two colliders without a moving body are scenery; scenery does not trigger scenery.
        {"mover without a body", [](GameObject*, GameObject* m) { World::Current().Destroy(m->GetComponent<Rigidbody2D>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* zone = Zone();
        c.prepare(zone, TweenedMover());
        Frames(90);
        EXPECT_TRUE(Log().empty()) << Log().front();
        SceneManager::Register("empty", [] {});
        SceneManager::LoadNow("empty");
        Log().clear();
    }
}

// A mover resting inside the zone is taken away in different ways; the zone hears one exit
// (or nothing, when the mover no longer exists to be named) and no pair is left behind.
TEST_F(TriggerTest, TakingAColliderAwayEndsItsContactOnce) {
    struct Case {
        const char* name;
        std::function<void(GameObject* mover)> takeAway;
        std::function<void(GameObject* mover)> bringBack;
        Lines moverHears;  // on the way out; the zone always hears of it, unless it is gone
        bool zoneHears;
    } cases[] = {
        {"collider switched off", [](GameObject* m) { m->GetComponent<BoxCollider2D>()->enabled = false; },
         [](GameObject* m) { m->GetComponent<BoxCollider2D>()->enabled = true; },
         {"exit:Zone"}, true},
        {"object deactivated", [](GameObject* m) { m->SetActive(false); }, [](GameObject* m) { m->SetActive(true); },
         {}, true},
        {"body switched off", [](GameObject* m) { m->GetComponent<Rigidbody2D>()->enabled = false; },
         [](GameObject* m) { m->GetComponent<Rigidbody2D>()->enabled = true; },
         {"exit:Zone"}, true},
        {"object destroyed", [](GameObject* m) { World::Current().Destroy(m); }, nullptr, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Zone();
        GameObject* mover = Box("Mover", {0.2f, 0}, {0.5f, 0.5f}, RigidbodyType2D::Kinematic);
        Frames(2);
        ASSERT_EQ(Heard("Mover"), (Lines{"enter:Zone"}));
        ASSERT_EQ(Heard("Zone"), (Lines{"enter:Mover"}));
        Log().clear();
        c.takeAway(mover);
        Frames(5);
        EXPECT_EQ(Heard("Mover"), c.moverHears);
        EXPECT_EQ(Heard("Zone"), c.zoneHears ? Lines{"exit:Mover"} : Lines{});
        if (c.bringBack) {
            Log().clear();
            c.bringBack(mover);
            Frames(3);
            EXPECT_EQ(Heard("Mover"), (Lines{"enter:Zone"}));
            EXPECT_EQ(Heard("Zone"), (Lines{"enter:Mover"}));
        }
        SceneManager::Register("empty", [] {});
        SceneManager::LoadNow("empty");
        Log().clear();
    }
}

// A body at rest falls asleep; a trigger switched on or moved over it must still notice it.
TEST_F(TriggerTest, TriggersFindBodiesAtRest) {
    Box("Floor", {0, 0}, {4, 0.5f});
    Ball("Mover", {0, 0.5f}, 0.25f);
    GameObject* zone = Zone();
    zone->GetComponent<BoxCollider2D>()->enabled = false;
    Frames(120);
    zone->GetComponent<BoxCollider2D>()->enabled = true;
    Frames(2);
    EXPECT_EQ(Heard("Zone"), (Lines{"enter:Mover"}));
    zone->SetPosition({5, 0});
    Frames(60);
    zone->SetPosition({0, 0});
    Frames(2);
    EXPECT_EQ(Heard("Zone"), (Lines{"enter:Mover", "exit:Mover", "enter:Mover"}));
}

}  // namespace
}  // namespace tt::test
