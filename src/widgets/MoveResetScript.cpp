#include "widgets/MoveResetScript.h"

#include "platform/GameObject.h"
#include "platform/GameTime.h"
#include "platform/Random.h"

namespace tt {

void MoveResetScript::Start() { moveSpeed = Random::Range(moveSpeedRange.x, moveSpeedRange.y); }

void MoveResetScript::Update() {
    Vec3 p = gameObject()->position();
    float x = p.x + moveSpeed * GameTime::deltaTime();
    if (moveSpeed < 0 && x < resetBounds.x) x += resetDistance;
    gameObject()->SetPosition({x, p.y, p.z});
}

}  // namespace tt
