#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/Action.h"
#include "platform/anim/Easing.h"
#include "platform/core/ObjectId.h"
#include "platform/math/Vec3.h"

namespace tt {

class Component;
class GameObject;

enum class TweenKind { Move, LocalMove, Rotate, LocalRotate, Scale, AnchoredPosition, Size, Value };
enum class LoopMode { None, Loop, PingPong };

const char* TweenKindName(TweenKind kind);

// One running tween. Created through Tweens; the fluent setters configure it in the frame it
// is created. Its start value is taken when its delay has passed, unless SetFrom gave one.
class Tween {
public:
    Tween& SetDelay(float seconds) { delay = seconds; return *this; }
    Tween& SetEase(Ease e) { ease = e; return *this; }
    Tween& SetFrom(Vec3 v) { from = v; hasFrom = true; return *this; }
    Tween& SetLoop(LoopMode mode, int count = -1) { loop = mode; loops = count; return *this; }
    Tween& OnComplete(Action a) { onComplete = std::move(a); return *this; }
    Tween& OnComplete(Component* owner, std::function<void()> fn);
    Tween& SetId(std::string tweenId) { id = std::move(tweenId); return *this; }

    uint64_t handle = 0;
    TweenKind kind = TweenKind::Move;
    ObjectId target;
    std::string id;
    Vec3 from, to;
    bool hasFrom = false;
    float duration = 1, delay = 0;
    Ease ease = Ease::OutQuad;
    LoopMode loop = LoopMode::None;
    int loops = -1;  // -1 forever
    std::function<void(float)> onValue;  // Value tweens
    Action onComplete;

    // progress
    float elapsed = 0;
    bool begun = false;
    bool forward = true;
    bool done = false;

    // Advances by dt; returns true once finished. Applies the value to the target.
    bool Step(GameObject* go, float dt);
    void ApplyAt(GameObject* go, float t) const;
    Vec3 ReadCurrent(GameObject* go) const;
};

}  // namespace tt
