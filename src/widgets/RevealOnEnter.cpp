/*
 * The first matching entry runs the whole change; later ones return early because revealed stays
 * set.
 */
#include "widgets/RevealOnEnter.h"

#include "platform/core/GameObject.h"

namespace tt {

void RevealOnEnter::OnTriggerEnter2D(GameObject* other) {
    if (revealed || !other || !other->CompareTag(otherTag)) return;
    // Set before the objects and actions run, so an entry they cause cannot start this again.
    revealed = true;
    for (const Ref<GameObject>& go : conceal)
        if (go) go->SetActive(false);
    for (const Ref<GameObject>& go : reveal)
        if (go) go->SetActive(true);
    for (const Action& a : onReveal) a.Invoke();
}

}  // namespace tt
