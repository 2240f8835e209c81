#include "games/applejump/AppleScript.h"

#include "games/applejump/AppleJumpGameManager.h"
#include "platform/anim/SceneTween.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace tt {

// The apple stays active while it shrinks, so a hero who leaves and comes back before it
// has gone collects it again.
void AppleScript::OnTriggerEnter2D(GameObject* other) {
    if (!other || !other->CompareTag("Player")) return;
    Log::Line("apple collected");
    SceneTween::Restart(gameObject(), "scaledown");
    if (manager) manager->OnAppleCollected(gameObject()->position());
}

void AppleScript::Reset() {
    gameObject()->SetActive(true);
    SceneTween::Restart(gameObject(), "scaleup");
}

void AppleScript::DisableApple() { gameObject()->SetActive(false); }

void AppleScript::SetManager(AppleJumpGameManager* gameManager) { manager = gameManager; }

}  // namespace tt
