/*
 * Draws one speed at start and moves by it, scaled by frame time.
 */
#include "widgets/MoveResetScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/system/Random.h"

namespace tt {

void MoveResetScript::Start() { moveSpeed = Random::Range(moveSpeedRange.x, moveSpeedRange.y); }

void MoveResetScript::Update() {
    Vec3 p = gameObject()->position();
    float x = p.x + moveSpeed * GameTime::deltaTime();
    // Adding the distance keeps the overshoot: with limit -10 and distance 20, -10.5 becomes 9.5.
    if (moveSpeed < 0 && x < resetBounds.x) x += resetDistance;
    gameObject()->SetPosition({x, p.y, p.z});
}

}  // namespace tt
