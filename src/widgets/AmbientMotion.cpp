/*
 * Both kinds of idle motion are one endless tween set up by the same helper, and they differ only
 * in easing and loop mode. A change to the helper reaches both.
 */
#include "widgets/AmbientMotion.h"

#include "platform/anim/SceneTween.h"

namespace tt {
namespace {
SceneTween* Endless(GameObject* go, const std::string& id, TweenKind kind, Vec3 to, float seconds, float delay,
                    Ease ease, LoopMode loop) {
    SceneTween* t = SceneTween::Add(go, id, kind, to, seconds);
    t->ease = ease;
    t->loop = loop;
    t->delay = delay;
    t->playOnStart = true;
    return t;
}
}  // namespace

SceneTween* AmbientMotion::Sway(GameObject* go, const std::string& id, TweenKind kind, Vec3 to, float seconds, float delay) {
    // PingPong plays the way back as a second leg, so a full cycle takes twice `seconds`: 1.5
    // gives 3.
    return Endless(go, id, kind, to, seconds, delay, Ease::InOutSine, LoopMode::PingPong);
}

SceneTween* AmbientMotion::Beat(GameObject* go, const std::string& id, TweenKind kind, Vec3 to, float period, float delay) {
    return Endless(go, id, kind, to, period, delay, Ease::Breathe, LoopMode::Loop);
}

}  // namespace tt
