/*
 * Moves an arrow through rest, pull and flight by changing its world x each frame. SetInitPos must
 * run before a pull, since the limit is measured from there; StartMoving switches to flight, which
 * takes precedence over pulling.
 */
#include "games/archery/ArrowScript.h"

#include "platform/physics/Collider2D.h"
#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"

namespace tt {

void ArrowScript::Start() {
    SetColliderEnabled(false);
    if (forceInitPositionOnStart) SetInitPos();
}

void ArrowScript::Update() {
    const float dt = GameTime::deltaTime();
    if (isEnabled)
        Fly(dt);
    else if (isPulling)
        Pull(dt);
}

void ArrowScript::Fly(float dt) {
    if (ArrowSpeed > 0) SetX(gameObject()->position().x + ArrowSpeed * dt);
}

void ArrowScript::Pull(float dt) {
    float x = gameObject()->position().x - SpeedOfPulling * dt;
    // With rest at 1.0 and length 0.2, a step to 0.795 is set back to 0.8 and ends the pull.
    if (initXPos - x > PullLength) {
        x = initXPos - PullLength;
        isPulling = false;
        isPulledMaximum = true;
    }
    SetX(x);
}

void ArrowScript::SetX(float x) {
    Vec3 p = gameObject()->position();
    p.x = x;
    gameObject()->SetPosition(p);
}

void ArrowScript::SetInitPos() { initXPos = gameObject()->position().x; }

void ArrowScript::StartPulling() {
    if (!isPulledMaximum) isPulling = true;
}

void ArrowScript::StartMoving() {
    isEnabled = true;
    isLeftBow = true;
    SetColliderEnabled(true);
}

// isLeftBow stays true, so the manager does not draw a halted arrow again.
void ArrowScript::StopMoving() { isEnabled = false; }

void ArrowScript::ReleasePulling() {
    isPulling = false;
    isPulledMaximum = false;
    SetX(initXPos);
}

void ArrowScript::SetColliderEnabled(bool on) {
    if (auto* box = gameObject()->GetComponent<Collider2D>()) box->enabled = on;
}

}  // namespace tt
