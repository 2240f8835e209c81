#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Action.h"
#include "platform/math/Vec3.h"

namespace tt {

// Keyframes for one animation: sprite swaps (held until the next key), and scale, rotation
// and position-offset keys that are interpolated linearly. Events call an operation when
// playback passes their time. Keys are kept sorted, so builders may add them in any order.
class AnimationClip {
public:
    template <class V>
    struct Key {
        float time;
        V value;
    };
    struct Event {
        float time;
        Action action;
    };

    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop = false);

    AnimationClip& Sprite(float time, std::string sprite);
    AnimationClip& Scale(float time, Vec3 scale);
    AnimationClip& Rotation(float time, float degreesZ);
    AnimationClip& Offset(float time, Vec3 offset);  // added to the object's rest position
    AnimationClip& AddEvent(float time, Action action);  // clamped into the clip

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    // A clip without length cannot repeat; it plays as a single pass.
    bool Loops() const { return loop_ && length_ > 0; }
    // Clip time for a time since the state began: wrapped when looping, else held at the end.
    float LocalTime(double stateTime) const;

    const std::string* SpriteAt(float t) const;  // null when the clip swaps no sprite
    std::optional<Vec3> ScaleAt(float t) const;
    std::optional<float> RotationAt(float t) const;
    bool HasOffsets() const { return !offsets_.empty(); }
    Vec3 OffsetAt(float t) const;  // zero without offset keys

    // Every event whose time lies in (from, to] of the state's running time, each loop pass
    // counted; `fromIncluded` also takes an event exactly at `from` (the first step of a pass).
    std::vector<const Event*> EventsBetween(double from, double to, bool fromIncluded) const;

private:
    float ClampToClip(float t) const;

    std::string name_;
    float length_ = 0;
    bool loop_ = false;
    std::vector<Key<std::string>> sprites_;
    std::vector<Key<Vec3>> scales_;
    std::vector<Key<float>> rotations_;
    std::vector<Key<Vec3>> offsets_;
    std::vector<Event> events_;
};

}  // namespace tt
