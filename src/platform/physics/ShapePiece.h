#pragma once
#include <array>

#include "platform/math/Vec2.h"

namespace tt {

// One convex part of a collider: a circle, or a polygon of at most kMaxPoints corners.
// Fixed storage, so rebuilding and comparing pieces every step allocates nothing.
struct ShapePiece {
    static constexpr int kMaxPoints = 8;
    bool circle = false;
    Vec2 center;
    float radius = 0;
    std::array<Vec2, kMaxPoints> points{};
    int count = 0;
    bool operator==(const ShapePiece&) const = default;
};

}  // namespace tt
