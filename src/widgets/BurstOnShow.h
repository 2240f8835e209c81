#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class ParticleEmitter2D;

// Plays a particle burst each time its object is shown: stars flying out of a "right!" mark.
class BurstOnShow : public Component {
    TT_COMPONENT(BurstOnShow)
public:
    Ref<ParticleEmitter2D> emitter;
    float seconds = 1;

    void OnEnable() override;
};

}  // namespace tt
