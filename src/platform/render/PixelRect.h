/*
 * Integer rectangle arithmetic in which right and bottom edges are exclusive, so rectangles that
 * only share an edge do not overlap.
 */
#pragma once
#include <algorithm>
#include <cstdint>

namespace tt {

// A rectangle of whole pixels on the render target: [x0, x1) x [y0, y1), y down.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    int w() const { return x1 - x0; }
    int h() const { return y1 - y0; }
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    // Widened before multiplying: 70000 x 70000 is 4900000000, more than a 32-bit int holds.
    int64_t Area() const { return Empty() ? 0 : int64_t{w()} * h(); }
    bool Overlaps(const PixelRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Contains(const PixelRect& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
    PixelRect Union(const PixelRect& o) const {
        // An empty rectangle adds nothing; otherwise a default one would stretch the result to (0,
        // 0).
        if (Empty()) return o;
        if (o.Empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    PixelRect Intersect(const PixelRect& o) const {
        PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
        // Every empty result becomes the same all-zero rectangle, so they compare equal.
        return r.Empty() ? PixelRect{} : r;
    }
    PixelRect Grown(int by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
    bool operator==(const PixelRect&) const = default;
};

}  // namespace tt
