/*
 * Turns the cart's place into the ball's launch angle. While the ball waits, Update moves the cart
 * under the held pointer, then Aim gives the same angle to ball and arrow; in flight the cart
 * stays put.
 */
#include "games/bricksum/LaunchPadScript.h"

#include <algorithm>

#include "games/bricksum/BreakoutBallScript.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UISystem.h"
#include "widgets/PointerWorld.h"

namespace tt {

float LaunchPadScript::AngleAt(float x) const {
    // A range without width gives the upright angle and avoids dividing by zero. With the
    // defaults, x = 2 is 0.5 from the middle, so the angle is 90 - 25 * 0.5 = 77.5.
    const float half = (maxX - minX) / 2;
    if (half <= 0) return uprightAngle;
    const float fromMiddle = std::clamp((x - (minX + half)) / half, -1.f, 1.f);
    return uprightAngle - maxTilt * fromMiddle;
}

void LaunchPadScript::Update() {
    // Decided once, at the press: a drag that starts on a button never moves the cart, even after
    // it slides onto the field.
    if (Input::GetMouseButtonDown(0)) following = !UISystem::PointerOverUI();
    if (!Input::GetMouseButton(0)) following = false;
    if (!ball) return;
    // Aiming needs the arrow whenever the ball waits, also after a flight of the same level.
    if (arrow) arrow->SetActive(!ball->isForceApplied);
    if (ball->isForceApplied) return;
    if (following) {
        Vec3 at = gameObject()->position();
        at.x = std::clamp(PointerWorld::Position().x, minX, maxX);
        gameObject()->SetPosition(at);
    }
    Aim();
}

void LaunchPadScript::Aim() {
    const float angle = AngleAt(gameObject()->position().x);
    ball->SetAngle(angle);
    if (arrow) arrow->SetLocalRotation(angle);
}

}  // namespace tt
