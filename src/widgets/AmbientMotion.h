#pragma once
#include <string>

#include "platform/anim/Tween.h"
#include "platform/math/Vec3.h"

namespace tt {

class GameObject;
class SceneTween;

// The endless idle motion of calm screens: clouds drifting, characters bobbing, a button that
// says "tap me". Each starts with the scene.
class AmbientMotion {
public:
    // A gentle back-and-forth to `to` and back, `seconds` each way.
    static SceneTween* Sway(GameObject* go, const std::string& id, TweenKind kind, Vec3 to, float seconds, float delay = 0);
    // Out to `to` and back in the first third of each `period`, then a rest twice as long: a
    // button's "tap me" swell, a character's hop. Lively, and a still picture two thirds of the
    // time (which a screen drawn in software need not draw again).
    static SceneTween* Beat(GameObject* go, const std::string& id, TweenKind kind, Vec3 to, float period, float delay = 0);
};

}  // namespace tt
