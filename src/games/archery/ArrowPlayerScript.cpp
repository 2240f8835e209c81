/*
 * Moves the archer vertically while a button is held and passes bow states to the animator. The
 * button handlers only set flags; Update acts on them while isEnabled is true, so a button still
 * held when the archer is re-enabled moves him again.
 */
#include "games/archery/ArrowPlayerScript.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"

namespace tt {

void ArrowPlayerScript::Start() { animator_ = gameObject()->GetComponent<Animator>(); }

void ArrowPlayerScript::Update() {
    if (!isEnabled || !isMoving) return;
    const float step = maxMoveSpeed * GameTime::deltaTime();
    Vec3 p = gameObject()->position();
    float y = isMovingUp ? p.y + step : p.y - step;
    // Stops exactly at the limit: with a top of 3, a step from 2.99 to 3.03 ends at 3.
    if (y < yMoveLimits.x)
        y = yMoveLimits.x;
    else if (y > yMoveLimits.y)
        y = yMoveLimits.y;
    p.y = y;
    gameObject()->SetPosition(p);
}

void ArrowPlayerScript::PullBow() {
    // A bool rather than a trigger, so the manager's repeated calls during one draw change
    // nothing.
    if (animator_) animator_->SetBool("pullbow", true);
}

void ArrowPlayerScript::ReleaseBow() {
    if (!animator_) return;
    animator_->SetBool("pullbow", false);
    animator_->SetTrigger("releasebow");
}

void ArrowPlayerScript::OnBowReleaseComplete() {
    if (!animator_) return;
    animator_->SetBool("pullbow", false);
    animator_->SetTrigger("toidle");
}

void ArrowPlayerScript::OnMoveButtonDown(bool isUpButton) {
    isMoving = true;
    isMovingUp = isUpButton;
}

void ArrowPlayerScript::OnMoveButtonUp() { isMoving = false; }

}  // namespace tt
