/*
 * Checks for a press each frame and deactivates the object when one begins.
 */
#include "widgets/HideOnAnyTap.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

namespace tt {

void HideOnAnyTap::Update() {
    if (Input::GetMouseButtonDown(0)) gameObject()->SetActive(false);
}

}  // namespace tt
