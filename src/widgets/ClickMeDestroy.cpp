/*
 * Finds the sprite once at start, then tests it against the pointer each frame; a hit destroys the
 * whole object, not just the sprite.
 */
#include "widgets/ClickMeDestroy.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/core/World.h"
#include "widgets/PointerWorld.h"

namespace tt {

void ClickMeDestroy::Start() { sprRdr = gameObject()->GetComponent<SpriteRenderer>(); }

void ClickMeDestroy::Update() {
    if (PointerWorld::PressedOn(sprRdr.get())) World::Current().Destroy(gameObject());
}

}  // namespace tt
