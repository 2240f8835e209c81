#pragma once
#include "platform/math/Vec2.h"

namespace tt {

// Axis-aligned box given by its minimum and maximum corners.
struct Rect {
    Vec2 min, max;
    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    static Rect FromCenter(Vec2 c, Vec2 size) { return {c - size * 0.5f, c + size * 0.5f}; }
};

}  // namespace tt
