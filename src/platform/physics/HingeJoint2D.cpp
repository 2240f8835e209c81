/*
 * Builds a Box2D revolute joint from the component's settings. Create fixes the anchors, reference
 * angle and collision flag once, then calls Refresh, which can be repeated to push motor and limit
 * changes.
 */
#include "platform/physics/HingeJoint2D.h"

#include <algorithm>
#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

namespace tt {
namespace {
constexpr float kRadians = b2_pi / 180.f;
}

b2Joint* HingeJoint2D::Create(b2World& world, b2Body& self, b2Body& other) const {
    b2RevoluteJointDef def;
    Anchors anchors = LocalAnchors(self, other);
    def.bodyA = &self;
    def.bodyB = &other;
    def.localAnchorA = {anchors.self.x, anchors.self.y};
    def.localAnchorB = {anchors.other.x, anchors.other.y};
    // Makes the present relative angle the joint's zero: bodies at 30 and 50 degrees start at
    // joint angle 0, not 20.
    def.referenceAngle = other.GetAngle() - self.GetAngle();
    def.collideConnected = enableCollision;
    b2Joint* joint = world.CreateJoint(&def);
    Refresh(*joint);
    return joint;
}

void HingeJoint2D::Refresh(b2Joint& joint) const {
    auto& hinge = static_cast<b2RevoluteJoint&>(joint);
    hinge.EnableMotor(useMotor);
    hinge.SetMotorSpeed(motor.motorSpeed * kRadians);
    hinge.SetMaxMotorTorque(motor.maxMotorTorque);
    hinge.EnableLimit(useLimits);
    // Box2D requires the lower limit not to exceed the upper, so 45 and -45 are passed as -45 to
    // 45.
    float lo = std::min(lowerAngle, upperAngle), hi = std::max(lowerAngle, upperAngle);
    hinge.SetLimits(lo * kRadians, hi * kRadians);
}

}  // namespace tt
