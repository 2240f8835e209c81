#pragma once
#include "platform/core/EngineSystem.h"

namespace tt {

// Ends each frame's input: presses, releases and keys count for one frame only, whoever
// feeds them (SDL events or scripts).
class InputSystem : public EngineSystem {
public:
    InputSystem();
    const char* Name() const override { return "input"; }
    void InputPhase() override;
};

}  // namespace tt
