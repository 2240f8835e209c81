/*
 * Tests a component by searching its owner's list, which leaves out those marked for destruction;
 * c itself is dereferenced first.
 */
#include "platform/core/ComponentKey.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace tt {

bool ComponentKey::IsLive(const Component* c) {
    GameObject* go = c ? c->gameObject() : nullptr;
    if (!go) return false;
    auto live = go->GetComponents<Component>();
    return std::find(live.begin(), live.end(), c) != live.end();
}

}  // namespace tt
