#pragma once
#include "platform/core/EngineSystem.h"

namespace tt {

// The frame's animation phase: advances every active, enabled Animator.
class AnimationSystem : public EngineSystem {
public:
    const char* Name() const override { return "animation"; }
    void AnimationPhase(float dt) override;
};

}  // namespace tt
