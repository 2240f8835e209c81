#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/core/Transient.h"
#include "platform/math/Vec2.h"

namespace tt {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// The physics body of its object. Colliders on the object, and on its children that have no
// body of their own, belong to it. Dynamic bodies fall and collide and write their position
// and rotation back to the object after each step; kinematic and static bodies go where
// their object is put (a kinematic one also moves by its velocity).
//
// Fields take effect at the next physics step, so a type switch, a force and a velocity set
// in one frame all apply together. velocity() is what the last step left or what was last set.
class Rigidbody2D : public Component {
    TT_COMPONENT(Rigidbody2D)
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1;
    float mass = 1;          // kilograms, spread over its colliders
    float drag = 0;          // linear damping
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    // Surface for its colliders that have no material of their own.
    std::optional<PhysicsMaterial2D> sharedMaterial;

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic);

    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v);
    float angularVelocity() const { return angularVelocity_; }  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);

    // A continuous force (newtons) or torque (newton-metres) for the next step only; calls
    // in one frame add up. Only dynamic bodies respond.
    void AddForce(Vec2 force);
    void AddTorque(float torque);
    // Moves the body to this world position during the next step, pushing what is in the
    // way; a move longer than the engine allows in one step (2 units) jumps there instead.
    void MovePosition(Vec2 position);

    void Awake() override;
    void Describe(JsonWriter& out) const override;
    static const char* BodyTypeName(RigidbodyType2D type);

private:
    friend class BodyTable;
    Vec2 velocity_;
    float angularVelocity_ = 0;
    Transient<bool> velocitySet_;
    Transient<Vec2> pendingForce_;
    Transient<float> pendingTorque_;
    Transient<std::optional<Vec2>> moveTarget_;
};

}  // namespace tt
