/*
 * Each enable restarts the tween found by this object and id.
 */
#include "widgets/TweenOnShow.h"

#include "platform/anim/SceneTween.h"

namespace tt {

void TweenOnShow::OnEnable() { SceneTween::Restart(gameObject(), id); }

}  // namespace tt
