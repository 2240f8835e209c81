/*
 * Animates a row of dots by moving them all right at the same speed and sending each back once it
 * passes the end.
 */
#include "games/archery/ShootDottedLineScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"

namespace tt {

void ShootDottedLineScript::Start() { numTrails = static_cast<int>(trails.size()); }

void ShootDottedLineScript::Update() {
    if (!endPos) return;
    const float endX = endPos->position().x;
    const float startX = gameObject()->position().x;
    const float step = dotsSpeed * GameTime::deltaTime();
    for (int i = 0; i < numTrails && i < static_cast<int>(trails.size()); ++i) {
        GameObject* dot = trails[i].get();
        if (!dot) continue;
        Vec3 p = dot->position();
        p.x += step;
        // The overshoot is dropped: with the end at 5, a dot reaching 5.02 restarts exactly at
        // startX.
        if (p.x > endX) p.x = startX;
        dot->SetPosition(p);
    }
}

}  // namespace tt
