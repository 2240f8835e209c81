#include "platform/AnimationSystem.h"

#include "platform/Animator.h"
#include "platform/World.h"

namespace tt {

void AnimationSystem::AnimationPhase(float dt) {
    if (!World::HasCurrent()) return;
    for (Animator* animator : World::Current().FindObjectsOfType<Animator>())
        // An earlier animator's event may have switched this one's object off.
        if (animator->IsActiveAndEnabled()) animator->Advance(dt);
}

}  // namespace tt
