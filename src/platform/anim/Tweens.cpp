/*
 * Owns every running tween in one process-wide list and advances them together once per frame. The
 * typed creators go through Start, which appends a tween that the caller then configures through
 * the returned reference. Cancelling only marks a tween as done, and Update removes marked ones
 * after its loop. Queries therefore skip done entries that are still in the list.
 */
#include "platform/anim/Tweens.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tt {

Tween& Tweens::Start(GameObject* go, TweenKind kind, Vec3 to, float duration) {
    auto t = std::make_unique<Tween>();
    // Handles start at 1, which leaves 0 free to mean no tween, as SceneTween uses it.
    t->handle = s_next++;
    t->kind = kind;
    t->target = go ? go->Id() : ObjectId{};
    t->to = to;
    t->duration = duration;
    // The list holds pointers, so a growing vector moves only those and the returned reference
    // stays valid until the tween is erased.
    s_tweens.push_back(std::move(t));
    return *s_tweens.back();
}

Tween& Tweens::Move(GameObject* go, Vec3 to, float d) { return Start(go, TweenKind::Move, to, d); }
Tween& Tweens::LocalMove(GameObject* go, Vec3 to, float d) { return Start(go, TweenKind::LocalMove, to, d); }
Tween& Tweens::Rotate(GameObject* go, Vec3 to, float d) { return Start(go, TweenKind::Rotate, to, d); }
Tween& Tweens::LocalRotate(GameObject* go, Vec3 to, float d) { return Start(go, TweenKind::LocalRotate, to, d); }
Tween& Tweens::Scale(GameObject* go, Vec3 to, float d) { return Start(go, TweenKind::Scale, to, d); }
Tween& Tweens::AnchoredPosition(GameObject* go, Vec2 to, float d) {
    return Start(go, TweenKind::AnchoredPosition, Vec3(to), d);
}
Tween& Tweens::Size(GameObject* go, Vec2 to, float d) { return Start(go, TweenKind::Size, Vec3(to), d); }

// The number travels in x of the vectors, and ApplyAt passes only x to fn. The owner's object is
// the target, so disabling that object pauses the calls.
Tween& Tweens::Value(Component* owner, float from, float to, float duration, std::function<void(float)> fn) {
    Tween& t = Start(owner ? owner->gameObject() : nullptr, TweenKind::Value, {to, 0, 0}, duration);
    t.SetFrom({from, 0, 0});
    t.onValue = std::move(fn);
    return t;
}

// Only marks the tween, because this may run inside a callback during Update, where erasing would
// shift the entries being walked. The completion action is not fired.
void Tweens::Cancel(uint64_t handle) {
    for (auto& t : s_tweens)
        if (t->handle == handle) t->done = true;
}

void Tweens::CancelAll(GameObject* go) {
    for (auto& t : s_tweens)
        if (go && t->target == go->Id()) t->done = true;
}

bool Tweens::IsRunning(uint64_t handle) {
    return std::any_of(s_tweens.begin(), s_tweens.end(),
                       [handle](const auto& t) { return t->handle == handle && !t->done; });
}

bool Tweens::IsTweening(const GameObject* go) {
    return go && std::any_of(s_tweens.begin(), s_tweens.end(),
                             [go](const auto& t) { return t->target == go->Id() && !t->done; });
}

int Tweens::Count() {
    return static_cast<int>(std::count_if(s_tweens.begin(), s_tweens.end(), [](const auto& t) { return !t->done; }));
}

void Tweens::Update(float dt) {
    // Completion callbacks may start tweens; those begin in the next tween phase.
    size_t n = s_tweens.size();
    // Goes by index because a callback that starts a tween may reallocate the vector, which would
    // invalidate iterators.
    for (size_t i = 0; i < n; ++i) {
        Tween* t = s_tweens[i].get();
        if (t->done) continue;
        // The target is looked up by id each frame, so a destroyed object ends its tweens without
        // firing their completion actions.
        GameObject* go = ResolveObject(t->target);
        if (!go) {
            t->done = true;
            continue;
        }
        // Skipped before Step, so neither the delay nor the elapsed time moves while the object is
        // inactive.
        if (!go->activeInHierarchy()) continue;
        if (t->Step(go, dt)) {
            // Moved to a local first, so the tween no longer holds the action while it runs and
            // whatever it captured is released right afterwards.
            Action callback = std::move(t->onComplete);
            t->onComplete = {};
            callback.Invoke();
        }
    }
    s_tweens.erase(std::remove_if(s_tweens.begin(), s_tweens.end(), [](const auto& t) { return t->done; }),
                   s_tweens.end());
}

// Drops the tweens without completing them. s_next keeps counting, so a handle held from before
// cannot match a later tween.
void Tweens::Clear() { s_tweens.clear(); }

}  // namespace tt
