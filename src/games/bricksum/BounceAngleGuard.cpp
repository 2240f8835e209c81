/*
 * Checks a dynamic body's velocity each frame and, where the path is too flat, trades sideways
 * speed for vertical speed.
 */
#include "games/bricksum/BounceAngleGuard.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace tt {

void BounceAngleGuard::Update() {
    auto* body = gameObject()->GetComponent<Rigidbody2D>();
    if (!body || body->bodyType != RigidbodyType2D::Dynamic) return;
    const Vec2 v = body->velocity();
    const float speed = v.Length();
    // Near standstill there is no useful direction to correct.
    if (speed < 1e-3f) return;
    const float minVy = speed * static_cast<float>(std::sin(minAngleFromHorizontal * std::numbers::pi / 180));
    if (std::abs(v.y) >= minVy) return;
    // A level path turns towards the floor, so the ball heads home.
    const float vy = v.y > 0 ? minVy : -minVy;
    // At speed 8 and 15 degrees, vy becomes 2.07 and vx 7.73, so the length stays 8.
    body->SetVelocity({std::copysign(std::sqrt(speed * speed - vy * vy), v.x), vy});
}

}  // namespace tt
