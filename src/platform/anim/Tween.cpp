/*
 * Holds the per-frame arithmetic of one tween: waiting out the delay, reading the start value,
 * advancing time, looping and writing the result to the target. Step drives this and calls ApplyAt
 * for each value it shows, while ReadCurrent is its counterpart for taking a value from the
 * object. Step counts passes down in loops and flips forward for ping-pong, so a tween's state is
 * used up as it runs.
 */
#include "platform/anim/Tween.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace tt {

const char* TweenKindName(TweenKind kind) {
    switch (kind) {
        case TweenKind::Move: return "move";
        case TweenKind::LocalMove: return "local-move";
        case TweenKind::Rotate: return "rotate";
        case TweenKind::LocalRotate: return "local-rotate";
        case TweenKind::Scale: return "scale";
        case TweenKind::AnchoredPosition: return "anchored-position";
        case TweenKind::Size: return "size";
        case TweenKind::Value: return "value";
    }
    return "?";
}

Tween& Tween::OnComplete(Component* owner, std::function<void()> fn) {
    onComplete = Action::Call(owner, "callback", [fn = std::move(fn)](Component*) { fn(); });
    return *this;
}

// Value tweens have no property to read, so they return their own from. The two rectangle kinds
// give zero when the object has no RectTransform.
Vec3 Tween::ReadCurrent(GameObject* go) const {
    switch (kind) {
        case TweenKind::Move: return go->position();
        case TweenKind::LocalMove: return go->localPosition();
        case TweenKind::Rotate: return go->eulerAngles();
        case TweenKind::LocalRotate: return go->localEulerAngles();
        case TweenKind::Scale: return go->localScale();
        case TweenKind::AnchoredPosition:
            if (auto* rt = go->GetComponent<RectTransform>()) return Vec3(rt->anchoredPosition);
            return {};
        case TweenKind::Size:
            if (auto* rt = go->GetComponent<RectTransform>()) return Vec3(rt->sizeDelta);
            return {};
        case TweenKind::Value: return from;
    }
    return {};
}

// The eased factor may leave [0, 1], so the value can pass beyond to. With OutQuad, going from 0
// to 10 at t = 0.5 gives a factor of 0.75 and writes 7.5.
void Tween::ApplyAt(GameObject* go, float t) const {
    float e = Easing::Apply(ease, t);
    Vec3 v = from + (to - from) * e;
    switch (kind) {
        case TweenKind::Move: go->SetPosition(v); break;
        case TweenKind::LocalMove: go->SetLocalPosition(v); break;
        // Only the z angle is written for a world rotation; LocalRotate writes all three.
        case TweenKind::Rotate: go->SetRotation(v.z); break;
        case TweenKind::LocalRotate: go->SetLocalEulerAngles(v); break;
        case TweenKind::Scale: go->SetLocalScale(v); break;
        case TweenKind::AnchoredPosition:
            if (auto* rt = go->GetComponent<RectTransform>()) rt->anchoredPosition = v.xy();
            break;
        case TweenKind::Size:
            if (auto* rt = go->GetComponent<RectTransform>()) rt->sizeDelta = v.xy();
            break;
        case TweenKind::Value:
            if (onValue) onValue(v.x);
            break;
    }
}

// Frame times add up in float; anything this close to the end counts as the end.
constexpr float kEpsilon = 1e-5f;

bool Tween::Step(GameObject* go, float dt) {
    if (done) return true;
    if (!begun) {
        if (delay > 0) {
            delay -= dt;
            if (delay > kEpsilon) return false;
            // With 0.02 s of delay left and a 0.03 s frame, 0.01 s goes into the tween, so its end
            // does not depend on frame boundaries. A leftover within kEpsilon makes dt very
            // slightly negative, which the clamp in Easing::Apply absorbs.
            dt = -delay;  // carry the rest of the frame into the tween
            delay = 0;
        }
        begun = true;
        if (!hasFrom) from = ReadCurrent(go);
    }
    elapsed += dt;
    // One long frame may cross several passes. With duration 1, ping-pong and 2.5 s elapsed, two
    // passes are taken off, forward flips twice and progress 0.5 is shown.
    while (true) {
        float t = duration > 0 ? elapsed / duration : 1.f;
        if (elapsed < duration - kEpsilon) {
            ApplyAt(go, forward ? t : 1 - t);
            return false;
        }
        // The count is the total number of passes: 3 goes to 2, 1, then 0 and stops. A negative
        // count is never decremented and runs forever; 0 still plays once.
        bool again = loop != LoopMode::None && (loops < 0 || --loops > 0);
        if (!again) {
            // Writes the exact end value whatever the frame time was. A ping-pong that finishes on
            // a return pass ends at from.
            ApplyAt(go, forward ? 1.f : 0.f);
            done = true;
            return true;
        }
        elapsed -= duration;
        if (loop == LoopMode::PingPong) forward = !forward;
        // Subtracting a zero duration makes no progress, so an endless loop would never leave this
        // while. Such a tween does one pass per frame instead.
        if (duration <= 0) {
            ApplyAt(go, forward ? 1.f : 0.f);
            return false;
        }
    }
}

}  // namespace tt
