/*
 * Switches the buddy between three pictures and keeps its jump tween in step. Idle and Think
 * rewind the jump, while Cheer replays it from the start.
 */
#include "games/bricksum/BuddyScript.h"

#include "platform/anim/SceneTween.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace tt {

void BuddyScript::Idle() {
    SceneTween::Rewind(gameObject(), "jump");
    Show(idleSprite);
}

void BuddyScript::Cheer() {
    Show(cheerSprite);
    SceneTween::Restart(gameObject(), "jump");
}

void BuddyScript::Think() {
    SceneTween::Rewind(gameObject(), "jump");
    Show(thinkSprite);
}

// An empty sprite name leaves the current picture in place.
void BuddyScript::Show(const std::string& sprite) {
    if (auto* sr = gameObject()->GetComponent<SpriteRenderer>(); sr && !sprite.empty()) sr->sprite = sprite;
}

}  // namespace tt
