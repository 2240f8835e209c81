/*
 * Turns two held buttons into wheel torque: the press and release handlers only set flags, and
 * Update acts on them frame by frame.
 */
#include "games/apples/CarControlScript.h"

#include "audio/SoundManager.h"
#include "platform/core/GameTime.h"
#include "platform/physics/Rigidbody2D.h"

namespace tt {

void CarControlScript::ForwardDown() {
    isMoving = true;
    isMoveFWD = true;
}

void CarControlScript::BackwardDown() {
    isMoving = true;
    isMoveFWD = false;
}

void CarControlScript::OnButtonUp() { isMoving = false; }

void CarControlScript::Update() {
    if (!isInputEnabled || !isMoving) return;
    const float dt = GameTime::deltaTime();
    sfxTimer += dt;
    // Release leaves sfxTimer as it is, so a new press continues the old wait instead of starting
    // a full one.
    if (sfxTimer > sfxTimeThreshold) {
        sfxTimer = 0;
        SoundManager::PlaySFX(engineSFX, false);
    }
    // Forward turns the wheel clockwise, which rolls the car to the right.
    const float direction = isMoveFWD ? -1.f : 1.f;
    if (frontWheelRB) frontWheelRB->AddTorque(dt * maxRotationSpeed * direction);
}

}  // namespace tt
