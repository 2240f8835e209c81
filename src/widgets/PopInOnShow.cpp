/*
 * Stores the object's scale at Awake and tweens from zero back to it on each enable.
 */
#include "widgets/PopInOnShow.h"

#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"

namespace tt {

void PopInOnShow::Awake() { restScale_ = gameObject()->localScale(); }

void PopInOnShow::OnEnable() {
    // A tween left unfinished by the last showing would otherwise still drive the scale.
    Tweens::CancelAll(gameObject());
    Tweens::Scale(gameObject(), restScale_, seconds).SetFrom({0, 0, 0}).SetEase(Ease::OutBack);
}

}  // namespace tt
