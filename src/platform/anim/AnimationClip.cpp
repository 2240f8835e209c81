/*
 * Holds an animation's keys and events in vectors sorted by time and answers what applies at a
 * given moment. The builder methods insert in order and return the clip for chaining, and the
 * lookups rely on that order for binary search. A caller turns running time into clip time with
 * LocalTime and passes it to the pose lookups, while EventsBetween takes the unwrapped running
 * time so that it can tell one loop pass from the next.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace tt {
namespace {

// Loop passes examined in one step; guards against a clip so short that a frame spans
// millions of passes.
constexpr long kMaxPassesPerStep = 256;

template <class Item>
void InsertSorted(std::vector<Item>& items, Item item) {
    // Searching for the upper bound puts an item after those with an equal time, so equal times
    // keep the order they were added in.
    auto at = std::upper_bound(items.begin(), items.end(), item.time,
                               [](float t, const Item& k) { return t < k.time; });
    items.insert(at, std::move(item));
}

float Mix(float a, float b, float t) { return a + (b - a) * t; }
Vec3 Mix(Vec3 a, Vec3 b, float t) { return Lerp(a, b, t); }

// The key in force at t: the last one at or before it (the first one before any key).
template <class V>
size_t KeyIndexAt(const std::vector<AnimationClip::Key<V>>& keys, float t) {
    auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                  [](float time, const AnimationClip::Key<V>& k) { return time < k.time; });
    return after == keys.begin() ? 0 : static_cast<size_t>(after - keys.begin() - 1);
}

template <class V>
std::optional<V> Sample(const std::vector<AnimationClip::Key<V>>& keys, float t) {
    if (keys.empty()) return std::nullopt;
    size_t i = KeyIndexAt(keys, t);
    // Before the first key and after the last one the nearest value is held. Between keys at 1 and
    // 3 with values 10 and 20, t = 1.5 gives 12.5.
    if (t <= keys[i].time || i + 1 == keys.size()) return keys[i].value;
    const auto& a = keys[i];
    const auto& b = keys[i + 1];
    float span = b.time - a.time;
    return span > 0 ? Mix(a.value, b.value, (t - a.time) / span) : b.value;
}

bool InWindow(double t, double from, double to, bool fromIncluded) {
    return (t > from || (fromIncluded && t == from)) && t <= to;
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(0.f, length)), loop_(loop) {}

float AnimationClip::ClampToClip(float t) const { return std::clamp(t, 0.f, length_); }

AnimationClip& AnimationClip::Sprite(float time, std::string sprite) {
    InsertSorted(sprites_, Key<std::string>{time, std::move(sprite)});
    return *this;
}

AnimationClip& AnimationClip::Scale(float time, Vec3 scale) {
    InsertSorted(scales_, Key<Vec3>{time, scale});
    return *this;
}

AnimationClip& AnimationClip::Rotation(float time, float degreesZ) {
    InsertSorted(rotations_, Key<float>{time, degreesZ});
    return *this;
}

AnimationClip& AnimationClip::Offset(float time, Vec3 offset) {
    InsertSorted(offsets_, Key<Vec3>{time, offset});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, Action action) {
    // Clamping keeps a late event reachable, since a clip that does not loop stops at its length:
    // in a clip of length 1, an event added at 1.5 fires at 1.
    InsertSorted(events_, Event{ClampToClip(time), std::move(action)});
    return *this;
}

float AnimationClip::LocalTime(double stateTime) const {
    if (stateTime <= 0) return 0;
    if (!Loops()) return static_cast<float>(std::min<double>(stateTime, length_));
    // With length 2, a running time of 5 wraps to 1; an exact multiple such as 4 wraps to 0, the
    // start of the next pass.
    return static_cast<float>(std::fmod(stateTime, static_cast<double>(length_)));
}

const std::string* AnimationClip::SpriteAt(float t) const {
    if (sprites_.empty()) return nullptr;
    return &sprites_[KeyIndexAt(sprites_, t)].value;
}

std::optional<Vec3> AnimationClip::ScaleAt(float t) const { return Sample(scales_, t); }

std::optional<float> AnimationClip::RotationAt(float t) const { return Sample(rotations_, t); }

Vec3 AnimationClip::OffsetAt(float t) const { return Sample(offsets_, t).value_or(Vec3{}); }

// The pointers refer into events_, so they hold only until an event is added or the clip goes
// away. They come pass by pass, in time order within each.
std::vector<const AnimationClip::Event*> AnimationClip::EventsBetween(double from, double to,
                                                                      bool fromIncluded) const {
    std::vector<const Event*> due;
    if (events_.empty() || to < from) return due;
    if (!Loops()) {
        for (const Event& e : events_)
            if (InWindow(e.time, from, to, fromIncluded)) due.push_back(&e);
        return due;
    }
    const double len = length_;
    // An event at the very end of pass k happens at the same moment as the start of pass
    // k + 1, so the pass before `from` is examined too.
    long first = std::max(0L, static_cast<long>(std::floor(from / len)) - 1);
    // For length 2 and a step from 3.5 to 4.5, passes 0 to 2 are examined: an event at 2 falls due
    // in pass 1 and one at 0 in pass 2, both at running time 4.
    long last = std::min(static_cast<long>(std::floor(to / len)), first + kMaxPassesPerStep);
    for (long pass = first; pass <= last; ++pass)
        for (const Event& e : events_)
            if (InWindow(pass * len + e.time, from, to, fromIncluded)) due.push_back(&e);
    return due;
}

}  // namespace tt
