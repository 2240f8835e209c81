/*
 * Reports an arrow that enters this trigger to the manager, which judges the round and destroys
 * the arrow; other objects are ignored.
 */
#include "games/archery/BoundsAreaScript.h"

#include "games/archery/ArrowGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace tt {

void BoundsAreaScript::OnTriggerEnter2D(GameObject* other) {
    Log::Line("Out of Bounds");
    if (!other || !other->CompareTag("Arrow")) return;
    Log::Line("Arrow Collided. Delete");
    if (manager) manager->OnArrowOutOfArea();
}

}  // namespace tt
