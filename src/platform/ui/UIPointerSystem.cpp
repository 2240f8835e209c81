#include "platform/ui/UIPointerSystem.h"

#include "platform/ui/UISystem.h"

namespace tt {

UIPointerSystem::UIPointerSystem() { UISystem::Reset(); }
void UIPointerSystem::PointerPhase() { UISystem::ProcessPointer(); }
// A button pressed in the old scene must not be released into the new one.
void UIPointerSystem::OnSceneCleared() { UISystem::Reset(); }

}  // namespace tt
