#include "platform/physics/WheelJoint2D.h"

#include <box2d/b2_wheel_joint.h>
#include <box2d/b2_world.h>
#include <cmath>

namespace tt {
namespace {
constexpr float kRadians = b2_pi / 180.f;
}

b2Joint* WheelJoint2D::Create(b2World& world, b2Body& self, b2Body& other) const {
    b2WheelJointDef def;
    Anchors anchors = LocalAnchors(self, other);
    def.bodyA = &self;
    def.bodyB = &other;
    def.localAnchorA = {anchors.self.x, anchors.self.y};
    def.localAnchorB = {anchors.other.x, anchors.other.y};
    def.localAxisA = {std::cos(suspensionAngle * kRadians), std::sin(suspensionAngle * kRadians)};
    def.collideConnected = enableCollision;
    b2Joint* joint = world.CreateJoint(&def);
    Refresh(*joint);
    return joint;
}

void WheelJoint2D::Refresh(b2Joint& joint) const {
    auto& wheel = static_cast<b2WheelJoint&>(joint);
    wheel.EnableMotor(useMotor);
    wheel.SetMotorSpeed(motor.motorSpeed * kRadians);
    wheel.SetMaxMotorTorque(motor.maxMotorTorque);
    // Masses change as colliders come and go, so the spring is worked out each time.
    float stiffness = 0, damping = 0;
    b2LinearStiffness(stiffness, damping, frequency, dampingRatio, wheel.GetBodyA(), wheel.GetBodyB());
    wheel.SetStiffness(stiffness);
    wheel.SetDamping(damping);
    // Without a spring the wheel would slide off its axle: hold it at the anchor instead.
    wheel.EnableLimit(frequency <= 0);
    wheel.SetLimits(0, 0);
}

}  // namespace tt
