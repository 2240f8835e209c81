/*
 * On a press, asks physics which collider is under the pointer and, if it is this object's own,
 * has the receiver remove a piece of the kind isCoin selects.
 */
#include "widgets/RemoveCurrencyClickArea.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "widgets/CurrencyReceiver.h"

namespace tt {

// Replaces anything assigned to selfCollider beforehand.
void RemoveCurrencyClickArea::Start() { selfCollider = gameObject()->GetComponent<BoxCollider2D>(); }

void RemoveCurrencyClickArea::Update() {
    if (!isEnabled || !Input::GetMouseButtonDown(0)) return;
    BoxCollider2D* own = selfCollider.get();
    // Comparing with the collider the query returns lets another one on m_DragLayers take the
    // press instead.
    if (!own || Physics2D::ColliderAtScreenPoint(Input::mousePosition(), m_DragLayers) != own) return;
    Log::Line(isCoin ? "Coin Return Click" : "Currency Return Click");
    if (CurrencyReceiver* m = manager.get()) m->RemoveLastAddedCurrency(isCoin);
}

}  // namespace tt
