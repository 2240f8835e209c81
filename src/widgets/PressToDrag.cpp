/*
 * Switches the DragWithMouse beside it on for the span from a press on the sprite to the release.
 */
#include "widgets/PressToDrag.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "widgets/DragWithMouse.h"
#include "widgets/PointerWorld.h"

namespace tt {

void PressToDrag::Awake() {
    if (auto* drag = gameObject()->GetComponent<DragWithMouse>()) drag->IsDragEnabled(false);
}

void PressToDrag::Update() {
    auto* drag = gameObject()->GetComponent<DragWithMouse>();
    if (!drag) return;
    if (PointerWorld::PressedOn(gameObject()->GetComponent<SpriteRenderer>())) {
        drag->IsDragEnabled(true);
        // The press came while the drag was off, so the drag has to be started by hand.
        drag->StartAutoDragging();
    } else if (drag->IsDragEnabled() && !drag->IsMouseDown()) {
        // Reached only on frames without a new press on the sprite, so the frame that starts a
        // drag cannot also end it.
        drag->IsDragEnabled(false);
    }
}

}  // namespace tt
