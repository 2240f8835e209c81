/*
 * Shows a digit by swapping the sprite, and shows or hides it through scale alone.
 */
#include "widgets/NumberScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/JsonWriter.h"
#include "platform/anim/SceneTween.h"
#include "platform/render/SpriteRenderer.h"
#include "widgets/DigitSprites.h"

namespace tt {

void NumberScript::Start() {
    if (showOnStart) ShowNumber();
}

void NumberScript::Describe(JsonWriter& out) const { out.Field("number", value); }

void NumberScript::SetNumber(int num) {
    value = num;
    // Negative numbers get past this test but are turned away in Paint; the stored value changes
    // either way.
    if (num <= 9) DigitSprites::Paint(gameObject()->GetComponent<SpriteRenderer>(), numberSprites, num);
}

void NumberScript::ShowNumber() { SceneTween::RestartAll("scalein"); }

// Scaled to nothing rather than deactivated, so the object and its components stay active.
void NumberScript::HideNumber() { gameObject()->SetLocalScale({0, 0, 0}); }

}  // namespace tt
