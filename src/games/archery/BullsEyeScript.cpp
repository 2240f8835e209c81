/*
 * Stops the flight of an arrow that enters this trigger; it neither ends the round nor destroys
 * the arrow, and ignores other objects.
 */
#include "games/archery/BullsEyeScript.h"

#include "games/archery/ArrowScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace tt {

void BullsEyeScript::OnTriggerEnter2D(GameObject* other) {
    Log::Line("Bullseye Trigger");
    if (!other || !other->CompareTag("Arrow")) return;
    Log::Line("Arrow Collided. Stop");
    if (auto* arrow = other->GetComponent<ArrowScript>()) arrow->StopMoving();
}

}  // namespace tt
