/*
 * Looks the owner up by id on each call, so a component whose owner is gone counts as inactive.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace tt {

GameObject* Component::gameObject() const { return World::Current().Get(owner_); }

bool Component::IsActiveAndEnabled() const {
    GameObject* go = gameObject();
    return enabled && go && go->activeInHierarchy();
}

}  // namespace tt
