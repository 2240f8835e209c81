#include "widgets/ResetAnimator.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"

namespace tt {

void ResetAnimator::Start() {
    anim = gameObject()->GetComponent<Animator>();
    if (Random::Range(0, 5) >= 3)
        if (auto* sr = gameObject()->GetComponent<SpriteRenderer>()) sr->sprite = FemaleSprite;
}

void ResetAnimator::ResetAnim() {
    if (Animator* a = anim.get()) a->Play("kidJump");
}

}  // namespace tt
