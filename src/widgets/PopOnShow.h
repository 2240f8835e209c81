#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace tt {

class ParticleEmitter2D;

// Pops its object in from nothing each time it is shown, with an optional burst of
// particles, so a verdict or a reward arrives with a bounce. Build the object hidden:
// whatever is active when the scene wakes pops at once.
class PopOnShow : public Component {
    TT_COMPONENT(PopOnShow)
public:
    float seconds = 0.45f;
    Ref<ParticleEmitter2D> burst;
    float burstSeconds = 1.0f;

    void Awake() override;
    void OnEnable() override;

private:
    Vec3 restingScale{1, 1, 1};
};

}  // namespace tt
