/*
 * Destroys its own object when it hits something tagged as ground; a null other is ignored.
 */
#include "games/apples/FallAppleScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace tt {

void FallAppleScript::OnCollisionEnter2D(GameObject* other) {
    if (other && other->CompareTag(kGroundTag)) World::Current().Destroy(gameObject());
}

}  // namespace tt
