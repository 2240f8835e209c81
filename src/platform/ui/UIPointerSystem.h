#pragma once
#include "platform/core/EngineSystem.h"

namespace tt {

// The frame's UI pass: buttons take the primary pointer before any component sees it.
class UIPointerSystem : public EngineSystem {
public:
    UIPointerSystem();
    const char* Name() const override { return "ui"; }
    void PointerPhase() override;
    void OnSceneCleared() override;
};

}  // namespace tt
