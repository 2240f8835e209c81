/*
 * Waits for a press on the group's own collider, then makes its apples' bodies dynamic so that
 * physics takes them over. Start must find the collider before Update can match a press to it.
 */
#include "games/apples/AppleGroupScript.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/UISystem.h"
#include "widgets/PointerWorld.h"

namespace tt {

void AppleGroupScript::Start() { polyCollider = gameObject()->GetComponent<PolygonCollider2D>(); }

void AppleGroupScript::Update() {
    if (!Input::GetMouseButtonDown(0) || UISystem::PointerOverUI()) return;
    Collider2D* hit = Physics2D::OverlapPoint(PointerWorld::Position().xy(), m_DragLayers);
    // Without the null test, a press on nothing would match a group that has no polygon collider.
    if (hit && hit == polyCollider.get()) LetGo();
}

void AppleGroupScript::LetGo() {
    // A count above the apples the group holds lets go of what it has.
    const int n = std::min<int>(numOfApples, static_cast<int>(apples.size()));
    for (int i = 0; i < n; ++i)
        if (GameObject* apple = apples[i].get())
            if (auto* body = apple->GetComponent<Rigidbody2D>()) body->bodyType = RigidbodyType2D::Dynamic;
}

}  // namespace tt
