/*
 * Resets the shared input on construction and advances it once per input phase.
 */
#include "platform/input/InputSystem.h"

#include "platform/input/Input.h"

namespace tt {

InputSystem::InputSystem() { Input::Reset(); }
void InputSystem::InputPhase() { Input::BeginFrame(); }

}  // namespace tt
