/*
 * Settles the look once in Start and keeps the Animator for ResetAnim, which does nothing without
 * one.
 */
#include "widgets/ResetAnimator.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/system/Random.h"
#include "platform/render/SpriteRenderer.h"

namespace tt {

void ResetAnimator::Start() {
    anim = gameObject()->GetComponent<Animator>();
    // The draw is 0 to 4, so 3 and 4 pick the alternative sprite.
    if (Random::Range(0, 5) >= 3)
        if (auto* sr = gameObject()->GetComponent<SpriteRenderer>()) sr->sprite = FemaleSprite;
}

void ResetAnimator::ResetAnim() {
    if (Animator* a = anim.get()) a->Play("kidJump");
}

}  // namespace tt
