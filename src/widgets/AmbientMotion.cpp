#include "widgets/AmbientMotion.h"

#include "platform/anim/SceneTween.h"

namespace tt {

SceneTween* AmbientMotion::Sway(GameObject* go, const std::string& id, TweenKind kind, Vec3 to, float seconds, float delay) {
    SceneTween* t = SceneTween::Add(go, id, kind, to, seconds);
    t->ease = Ease::InOutSine;
    t->loop = LoopMode::PingPong;
    t->delay = delay;
    t->playOnStart = true;
    return t;
}

SceneTween* AmbientMotion::Beat(GameObject* go, const std::string& id, TweenKind kind, Vec3 to, float period, float delay) {
    SceneTween* t = SceneTween::Add(go, id, kind, to, period);
    t->ease = Ease::Breathe;
    t->loop = LoopMode::Loop;
    t->delay = delay;
    t->playOnStart = true;
    return t;
}

}  // namespace tt
