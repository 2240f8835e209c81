#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vec2.h"

namespace tt {

enum class Forcetype { DirectForce = 0, AngleForce = 1 };

// A one-off push on its object's physics body: either a stored force, or one of `maxForce`
// towards `angle` degrees (0 = +x, counter-clockwise). The push lasts one physics step.
class AddForce : public Component {
    TT_COMPONENT(AddForce)
public:
    Forcetype forcetype = Forcetype::DirectForce;
    Vec2 forceToApply;
    float maxForce = 100;
    float angle = 0;
    bool addForceOnStart = false;

    Vec2 ForceToApply() const { return forceToApply; }
    void ForceToApply(Vec2 force) { forceToApply = force; }
    float Angle() const { return angle; }
    void Angle(float degrees) { angle = degrees; }

    void Start() override;
    void ApplyForce();
};

}  // namespace tt
