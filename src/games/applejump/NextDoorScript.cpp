/*
 * Passes the hero's touch to the manager; nothing here remembers an earlier one, so re-entering
 * reports again.
 */
#include "games/applejump/NextDoorScript.h"

#include "games/applejump/AppleJumpGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace tt {

void NextDoorScript::OnTriggerEnter2D(GameObject* other) {
    if (!other || !other->CompareTag("Player")) return;
    Log::Line("Door To Next Level");
    if (manager) manager->OnEnterDoorToNextLevel();
}

}  // namespace tt
