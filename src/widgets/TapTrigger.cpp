/*
 * Polls for a press each frame and invokes the actions in list order; an object without a
 * SpriteRenderer gets no taps.
 */
#include "widgets/TapTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "widgets/PointerWorld.h"

namespace tt {

void TapTrigger::Update() {
    if (!PointerWorld::PressedOn(gameObject()->GetComponent<SpriteRenderer>())) return;
    for (const Action& a : onTap) a.Invoke();
}

}  // namespace tt
