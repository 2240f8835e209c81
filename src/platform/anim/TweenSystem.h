#pragma once
#include "platform/core/EngineSystem.h"

namespace tt {

// The frame's tween phase. Tweens are process-wide; a new engine starts with none.
class TweenSystem : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;
    const char* Name() const override { return "tweens"; }
    void TweenPhase(float dt) override;
};

}  // namespace tt
