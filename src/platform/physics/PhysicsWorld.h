#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/detail/BodyTable.h"
#include "platform/physics/detail/ColliderTable.h"
#include "platform/physics/detail/ContactRecorder.h"
#include "platform/physics/detail/ContactTracker.h"
#include "platform/core/EngineSystem.h"
#include "platform/physics/detail/JointTable.h"
#include "platform/physics/detail/LayerContactFilter.h"
#include "platform/physics/LayerMask.h"
#include "platform/math/Vec2.h"

class b2World;

namespace tt {

class Collider2D;
class Joint2D;
class Rigidbody2D;

// The 2D physics of the scene, on Box2D. Each physics phase it runs fixed 1/60 s steps for
// the time that has passed (at most kMaxStepsPerFrame; beyond that the game slows down rather
// than falling ever further behind). Before each step, bodies, colliders and joints are
// brought in line with their components and objects; after it, moved bodies write their
// poses back and contact events are delivered (ContactDelivery).
//
// Components register themselves when they wake; physics keeps only their keys, never
// pointers, and looks each one up again at every sync, so components may be added, copied,
// switched or destroyed at any time.
class PhysicsWorld : public EngineSystem {
public:
    static constexpr float kStep = 1.f / 60;
    static constexpr int kMaxStepsPerFrame = 8;

    PhysicsWorld();
    ~PhysicsWorld() override;
    static PhysicsWorld* Current();  // null when no engine has physics

    const char* Name() const override { return "physics"; }
    void PhysicsPhase(float dt) override;
    void OnSceneCleared() override;

    void Register(const Rigidbody2D* body) { bodies_.Register(body); }
    void Register(const Collider2D* collider) { colliders_.Register(collider); }
    void Register(const Joint2D* joint) { joints_.Register(joint); }

    // Brings the engine in line with the scene now; queries do this first.
    void SyncTransforms() { Sync(0); }
    struct Hit {
        Collider2D* collider;
        uint64_t sequence;  // registration order
    };
    std::vector<Hit> CollidersAt(Vec2 point, LayerMask mask);
    uint64_t stepCount() const { return stepCount_; }

private:
    void Step();
    void Sync(float step);
    static std::unique_ptr<b2World> NewWorld(LayerContactFilter& filter, ContactRecorder& recorder);

    LayerContactFilter filter_;
    ContactRecorder recorder_;
    BodyTable bodies_;
    ColliderTable colliders_;
    JointTable joints_;
    ContactTracker tracker_;
    double accumulator_ = 0;
    uint64_t layersVersion_ = 0;
    uint64_t stepCount_ = 0;
    std::unique_ptr<b2World> world_;  // last, so it goes first: its fixtures point into the tables
};

}  // namespace tt
