#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animator.h"
#include "platform/core/World.h"

namespace tt {

void AnimationSystem::AnimationPhase(float dt) {
    if (!World::HasCurrent()) return;
    for (Animator* animator : World::Current().FindObjectsOfType<Animator>())
        // An earlier animator's event may have switched this one's object off.
        if (animator->IsActiveAndEnabled()) animator->Advance(dt);
}

}  // namespace tt
