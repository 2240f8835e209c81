/*
 * Stores what scripts ask of a body and touches no engine body itself. BodyTable::Sync reads these
 * values before a step, and BodyTable::AfterStep writes the resulting velocities back. Forces and
 * torques add up until they are handed over, while a velocity or a move target simply replaces the
 * one before.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/JsonWriter.h"
#include "platform/physics/PhysicsWorld.h"

namespace tt {

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    velocity_ = v;
    // Without this flag Sync leaves an existing engine body's velocity alone, and the next
    // ReadBack overwrites velocity_.
    velocitySet_ = true;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    velocitySet_ = true;
}

void Rigidbody2D::AddForce(Vec2 force) { pendingForce_.value += force; }

void Rigidbody2D::AddTorque(float torque) { pendingTorque_.value += torque; }

void Rigidbody2D::MovePosition(Vec2 position) { moveTarget_ = position; }

void Rigidbody2D::Awake() {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->Register(this);
}

const char* Rigidbody2D::BodyTypeName(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return "Dynamic";
        case RigidbodyType2D::Kinematic: return "Kinematic";
        case RigidbodyType2D::Static: return "Static";
    }
    return "Dynamic";
}

void Rigidbody2D::Describe(JsonWriter& out) const {
    out.Key("Rigidbody2D").BeginObject().Field("bodyType", BodyTypeName(bodyType));
    out.Key("velocity").BeginArray().Value(static_cast<double>(velocity_.x)).Value(static_cast<double>(velocity_.y)).EndArray();
    out.EndObject();
}

}  // namespace tt
