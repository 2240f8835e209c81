/*
 * Clears the shared tween list when created and destroyed, and advances it each tween phase.
 */
#include "platform/anim/TweenSystem.h"

#include "platform/anim/Tweens.h"

namespace tt {

TweenSystem::TweenSystem() { Tweens::Clear(); }
TweenSystem::~TweenSystem() { Tweens::Clear(); }
void TweenSystem::TweenPhase(float dt) { Tweens::Update(dt); }

}  // namespace tt
