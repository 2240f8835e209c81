#pragma once
#include "platform/physics/Joint2D.h"
#include "platform/physics/JointMotor2D.h"

namespace tt {

// A wheel: the connected body turns freely about the anchor and slides along the suspension
// axis (suspensionAngle degrees in its own object's space; 90 = straight up) on a spring of
// `frequency` hertz and `dampingRatio` (a frequency of 0 holds it rigidly at the anchor).
// A motor can drive the wheel.
class WheelJoint2D : public Joint2D {
    TT_COMPONENT(WheelJoint2D)
public:
    float frequency = 2;
    float dampingRatio = 0.7f;
    float suspensionAngle = 90;
    bool useMotor = false;
    JointMotor2D motor;

    b2Joint* Create(b2World& world, b2Body& self, b2Body& other) const override;
    void Refresh(b2Joint& joint) const override;
};

}  // namespace tt
