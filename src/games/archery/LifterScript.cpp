#include "games/archery/LifterScript.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace tt {

void LifterScript::Start() { maxDistance = maxPosY - minPosY; }

void LifterScript::Update() {
    if (!playerObj) return;
    const float y = playerObj->position().y + playerPosOffset;
    Vec3 p = gameObject()->position();
    p.y = y;
    gameObject()->SetPosition(p);
    if (!liftSpring) return;
    const float t = HeightFraction(y);
    liftSpring->SetLocalScale({1, liftMinScale + (liftMaxScale - liftMinScale) * t, 1});
}

float LifterScript::HeightFraction(float y) const {
    // Equal heights would divide by zero; the spring then rests at its lowest scale.
    if (maxDistance == 0) return 0;
    return std::clamp((y - minPosY) / maxDistance, 0.f, 1.f);
}

}  // namespace tt
