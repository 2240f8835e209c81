/*
 * Plays the engine sound for the drive, then waits for a tap on the van's sprite, which puts the
 * lights out and starts the zoom.
 */
#include "games/foodvan/FoodVanScript.h"

#include "audio/SoundManager.h"
#include "audio/Speech.h"
#include "games/foodvan/FoodCameraManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "widgets/PointerWorld.h"

namespace tt {

void FoodVanScript::Start() {
    sprRdr = gameObject()->GetComponent<SpriteRenderer>();
    if (EngineSFX && engineSeconds > 0) SoundManager::PlaySFXFixedDuration(EngineSFX, engineSeconds);
}

void FoodVanScript::Update() {
    if (isMoving || isZoomedIn || !PointerWorld::PressedOn(sprRdr.get())) return;
    // Set before the zoom starts, so a second tap during it is ignored.
    isZoomedIn = true;
    if (vanLight1) vanLight1->SetActive(false);
    if (vanLight2) vanLight2->SetActive(false);
    if (camManager) camManager->ZoomInOnVan();
}

void FoodVanScript::OnVanEnterScreenComplete() {
    isMoving = false;
    Speech::Say("foodvan_tap_van");
}

}  // namespace tt
