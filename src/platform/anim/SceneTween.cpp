/*
 * Plays a stored tween description by creating a running Tween from it and remembering that
 * tween's handle. Play, Restart and PlayBackwards first settle the start value, then go through
 * Launch, which replaces whatever this component was running. Tweens::Update later steps the tween
 * and fires the callback set in Launch. The static methods apply the same operations to components
 * matched by id.
 */
#include "platform/anim/SceneTween.h"

#include "platform/core/GameObject.h"
#include "platform/core/JsonWriter.h"
#include "platform/anim/Tweens.h"
#include "platform/core/World.h"

namespace tt {

SceneTween* SceneTween::Add(GameObject* target, std::string id, TweenKind kind, Vec3 to, float duration) {
    auto* st = target->AddComponent<SceneTween>();
    st->id = std::move(id);
    st->kind = kind;
    st->to = to;
    st->duration = duration;
    return st;
}

void SceneTween::Start() {
    if (playOnStart) Restart();
}

void SceneTween::OnDestroy() { Stop(); }

// Without useFrom, the start is read from the object once and kept. Later calls return that first
// value even though plays have since moved the object, which is what lets Restart and Rewind go
// back to the original place.
Vec3 SceneTween::StartValue() {
    if (useFrom) return from;
    if (!haveStart_) {
        Tween probe;
        probe.kind = kind;
        start_ = probe.ReadCurrent(gameObject());
        haveStart_ = true;
    }
    return start_;
}

// Stops the previous tween first, so two of them never write the same property for this component.
// Looping applies only to forward plays; a backwards play is a single pass.
void SceneTween::Launch(Vec3 fromValue, Vec3 toValue, float withDelay, bool forwards) {
    Stop();
    Tween& t = Tweens::Start(gameObject(), kind, toValue, duration);
    t.SetFrom(fromValue).SetDelay(withDelay).SetEase(ease).SetId(id);
    if (forwards) t.SetLoop(loop, loopCount);
    const Action& done = forwards ? onComplete : onBackwardsComplete;
    uint64_t handle = t.handle;
    // The capture copies the action, so changing onComplete during a play does not affect the one
    // under way. The handle is cleared before the action runs, so a Restart made inside the action
    // keeps its own new handle.
    t.OnComplete(this, [this, handle, done] {
        if (running_.value == handle) running_ = 0;
        done.Invoke();
    });
    running_ = t.handle;
}

void SceneTween::Play() {
    // Called only to record the start before this play moves the object; the result is not needed
    // here.
    StartValue();
    Tween probe;
    probe.kind = kind;
    Launch(probe.ReadCurrent(gameObject()), to, delay, true);
}

void SceneTween::Restart() {
    Vec3 s = StartValue();
    Tween setter;
    setter.kind = kind;
    setter.from = setter.to = s;
    setter.ease = Ease::Linear;
    // Puts the object at the start now, because Tween::Step writes nothing while a delay is
    // pending. Both ends equal s, so the eased progress has no effect.
    setter.ApplyAt(gameObject(), 0);
    Launch(s, to, delay, true);
}

void SceneTween::PlayBackwards() {
    Vec3 s = StartValue();
    Tween probe;
    probe.kind = kind;
    // Uses the full duration even from partway: a 2 second tween reversed at its middle still
    // takes 2 seconds to return.
    Launch(probe.ReadCurrent(gameObject()), s, 0, false);
}

// On a tween that has never played, this records the current value as the start, unless useFrom is
// set. No completion action fires.
void SceneTween::Rewind() {
    Vec3 s = StartValue();
    Stop();
    Tween setter;
    setter.kind = kind;
    setter.from = setter.to = s;
    setter.ApplyAt(gameObject(), 0);
}

// Leaves the object at the value it has reached, and cancelling does not fire the completion
// actions.
void SceneTween::Stop() {
    if (running_.value) Tweens::Cancel(running_.value);
    running_ = 0;
}

// The handle alone is not enough: a tween can also end through CancelAll, Clear or the loss of its
// target, and none of these reset running_.
bool SceneTween::IsPlaying() const { return running_.value && Tweens::IsRunning(running_.value); }

// A null target means every object in the current world, so the single-object wrappers return 0
// for null before calling this; otherwise a missing object would trigger all of them.
template <class Fn>
int SceneTween::ForEach(GameObject* target, const std::string& id, Fn fn) {
    int n = 0;
    auto visit = [&](GameObject* go) {
        for (SceneTween* st : go->GetComponents<SceneTween>())
            if (st->id == id) {
                fn(st);
                ++n;
            }
    };
    if (target) {
        visit(target);
        return n;
    }
    for (SceneTween* st : World::Current().FindObjectsOfType<SceneTween>())
        if (st->id == id) {
            fn(st);
            ++n;
        }
    return n;
}

SceneTween* SceneTween::Find(GameObject* target, const std::string& id) {
    if (!target) return nullptr;
    for (SceneTween* st : target->GetComponents<SceneTween>())
        if (st->id == id) return st;
    return nullptr;
}

int SceneTween::Restart(GameObject* t, const std::string& id) {
    return t ? ForEach(t, id, [](SceneTween* s) { s->Restart(); }) : 0;
}
int SceneTween::RestartAll(const std::string& id) {
    return ForEach(nullptr, id, [](SceneTween* s) { s->Restart(); });
}
int SceneTween::PlayBackwards(GameObject* t, const std::string& id) {
    return t ? ForEach(t, id, [](SceneTween* s) { s->PlayBackwards(); }) : 0;
}
int SceneTween::PlayBackwardsAll(const std::string& id) {
    return ForEach(nullptr, id, [](SceneTween* s) { s->PlayBackwards(); });
}
int SceneTween::Rewind(GameObject* t, const std::string& id) {
    return t ? ForEach(t, id, [](SceneTween* s) { s->Rewind(); }) : 0;
}
int SceneTween::RewindAll(const std::string& id) {
    return ForEach(nullptr, id, [](SceneTween* s) { s->Rewind(); });
}

void SceneTween::Describe(JsonWriter& out) const {
    // Gives text such as "movein:local-move", followed by "->" and the action's name when a
    // forward completion action is set.
    std::string what = id + ":" + TweenKindName(kind);
    if (onComplete.IsSet()) what += "->" + onComplete.Name();
    out.Field("tween", what);
}

}  // namespace tt
