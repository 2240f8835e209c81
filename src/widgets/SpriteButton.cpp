#include "widgets/SpriteButton.h"

#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "widgets/PointerWorld.h"

namespace tt {

// The size it is built with, before anything (a pop-in) has scaled it.
void SpriteButton::Awake() { restScale_ = gameObject()->localScale(); }

void SpriteButton::Start() { sprRdr = gameObject()->GetComponent<SpriteRenderer>(); }

void SpriteButton::Update() {
    if (!PointerWorld::PressedOn(sprRdr.get())) return;
    Bump();
    OnTapped();
}

void SpriteButton::OnDisable() {
    // A button hidden by its own tap comes back at rest, not halfway through the bump.
    if (!bump_.value || !Tweens::IsRunning(bump_.value)) return;
    Tweens::Cancel(bump_.value);
    gameObject()->SetLocalScale(restScale_);
}

void SpriteButton::Bump() {
    if (bump_.value) Tweens::Cancel(bump_.value);
    bump_ = Tweens::Scale(gameObject(), restScale_ * kBumpSquash, kBumpSeconds)
                .SetFrom(restScale_)
                .SetEase(Ease::Punch)
                .handle;
}

}  // namespace tt
