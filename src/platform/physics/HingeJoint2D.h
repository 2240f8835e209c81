#pragma once
#include "platform/physics/Joint2D.h"
#include "platform/physics/JointMotor2D.h"

namespace tt {

// The two bodies turn freely about a shared point, optionally driven by a motor and kept
// within angle limits (degrees, relative to the angle at which the joint was made).
class HingeJoint2D : public Joint2D {
    TT_COMPONENT(HingeJoint2D)
public:
    bool useMotor = false;
    JointMotor2D motor;
    bool useLimits = false;
    float lowerAngle = 0;
    float upperAngle = 0;

    b2Joint* Create(b2World& world, b2Body& self, b2Body& other) const override;
    void Refresh(b2Joint& joint) const override;
};

}  // namespace tt
