#pragma once
#include <memory>
#include <vector>

#include "platform/anim/Tween.h"

namespace tt {

class RectTransform;

// The tween facility. Tweens belong to their target object: they pause while it is inactive
// and end when it is destroyed. The returned reference is valid for configuring the tween
// until the next tween phase.
class Tweens {
public:
    static Tween& Move(GameObject* go, Vec3 to, float duration);
    static Tween& LocalMove(GameObject* go, Vec3 to, float duration);
    static Tween& Rotate(GameObject* go, Vec3 toEuler, float duration);
    static Tween& LocalRotate(GameObject* go, Vec3 toEuler, float duration);
    static Tween& Scale(GameObject* go, Vec3 to, float duration);
    static Tween& AnchoredPosition(GameObject* go, Vec2 to, float duration);
    static Tween& Size(GameObject* go, Vec2 to, float duration);
    // Calls fn with values from..to; paused and ended with `owner`.
    static Tween& Value(Component* owner, float from, float to, float duration, std::function<void(float)> fn);
    static Tween& Start(GameObject* go, TweenKind kind, Vec3 to, float duration);

    static void Cancel(uint64_t handle);
    static void CancelAll(GameObject* go);  // every tween on this object
    static bool IsRunning(uint64_t handle);
    static bool IsTweening(const GameObject* go);
    static int Count();

    static void Update(float dt);  // the frame's tween phase
    static void Clear();

private:
    static inline std::vector<std::unique_ptr<Tween>> s_tweens;
    static inline uint64_t s_next = 1;
};

}  // namespace tt
