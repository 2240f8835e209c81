/*
 * Stores the scale at Awake, then on each enable collapses the object and tweens it back.
 */
#include "widgets/PopOnShow.h"

#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "widgets/ParticleEmitter2D.h"

namespace tt {

void PopOnShow::Awake() { restingScale = gameObject()->localScale(); }

void PopOnShow::OnEnable() {
    GameObject* go = gameObject();
    Tweens::CancelAll(go);
    // The tween is given no start of its own, so the scale is zeroed first; z stays at rest.
    go->SetLocalScale({0, 0, restingScale.z});
    Tweens::Scale(go, restingScale, seconds).SetEase(Ease::OutBack);
    if (burst) burst->Play(burstSeconds);
}

}  // namespace tt
