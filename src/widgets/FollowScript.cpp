/*
 * Copies the target's chosen axes every frame; the others keep their own value, and a missing
 * target leaves the object where it is.
 */
#include "widgets/FollowScript.h"

#include "platform/core/GameObject.h"

namespace tt {

void FollowScript::Start() {
    if (GameObject* target = FollowTarget.get()) offset = target->position() - gameObject()->position();
}

void FollowScript::Update() {
    GameObject* target = FollowTarget.get();
    if (!target) return;
    Vec3 t = target->position();
    Vec3 own = gameObject()->position();
    // With the target at 5 and this object at 2, the offset is 3; a target at 9 puts it at 6.
    if (xFollow) own.x = keepOffset ? t.x - offset.x : t.x;
    if (yFollow) own.y = keepOffset ? t.y - offset.y : t.y;
    gameObject()->SetPosition(own);
}

}  // namespace tt
