#include "widgets/ClickMeDestroy.h"

#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "widgets/PointerWorld.h"

namespace tt {

void ClickMeDestroy::Start() { sprRdr = gameObject()->GetComponent<SpriteRenderer>(); }

void ClickMeDestroy::Update() {
    if (PointerWorld::PressedOn(sprRdr.get())) World::Current().Destroy(gameObject());
}

}  // namespace tt
