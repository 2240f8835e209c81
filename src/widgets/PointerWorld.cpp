/*
 * PressedOn tests for null, then for a press, and only then converts the pointer position, so the
 * camera is not needed on other frames.
 */
#include "widgets/PointerWorld.h"

#include "platform/render/Camera.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"

namespace tt {

Vec3 PointerWorld::Position() { return Camera::main()->ScreenToWorldPoint(Input::mousePosition()); }

bool PointerWorld::PressedOn(const SpriteRenderer* renderer) {
    return renderer && Input::GetMouseButtonDown(0) && renderer->ContainsWorldPoint(Position().xy());
}

}  // namespace tt
