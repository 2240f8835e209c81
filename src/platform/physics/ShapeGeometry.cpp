/*
 * Turns collider outlines into convex pieces the engine accepts. The Add functions append pieces
 * in the collider's space, Transform carries them into the body's space, and Clean then welds,
 * hulls and drops the unusable ones. Cleaning comes last because a scale can shrink a good piece
 * to nothing. The helpers work on counter-clockwise rings, so AddPolygon fixes the winding before
 * it tests for convexity or cuts triangles.
 */
#include "platform/physics/ShapeGeometry.h"

#include <algorithm>
#include <box2d/b2_common.h>
#include <cmath>

namespace tt {
namespace {

// A little above the engine's own welding distance, so it never merges corners we kept.
constexpr float kWeld = 0.5f * b2_linearSlop * 1.05f;
constexpr float kMinArea = 1e-5f;
constexpr float kMinRadius = 0.5f * b2_linearSlop;

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum, positive for counter-clockwise rings. The unit square from (0,0) through (1,0),
// (1,1) and (0,1) sums to 2, giving an area of 1.
float SignedArea(const std::vector<Vec2>& ring) {
    float sum = 0;
    for (size_t i = 0, n = ring.size(); i < n; ++i) {
        Vec2 a = ring[i], b = ring[(i + 1) % n];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum * 0.5f;
}

// Straight corners have a cross product of 0 and pass, so collinear points alone do not force
// triangulation.
bool IsConvex(const std::vector<Vec2>& ccw) {
    for (size_t i = 0, n = ccw.size(); i < n; ++i)
        if (Cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) < 0) return false;
    return true;
}

// The comparisons are strict, so a point lying on an edge does not count as inside and does not
// block an ear.
bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) > 0 && Cross(b, c, p) > 0 && Cross(c, a, p) > 0;
}

// Index of a corner that can be cut off as a triangle, or -1 when the outline crosses itself.
int FindEar(const std::vector<Vec2>& ring) {
    size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
        if (Cross(a, b, c) <= 0) continue;
        bool empty = true;
        for (size_t j = 0; j < n && empty; ++j) {
            Vec2 p = ring[j];
            // Compared by position, not index, so another ring corner at the same spot as a, b or
            // c does not block the ear either.
            if (p == a || p == b || p == c) continue;
            empty = !InsideTriangle(p, a, b, c);
        }
        if (empty) return static_cast<int>(i);
    }
    return -1;
}

std::vector<Vec2> Welded(const ShapePiece& piece) {
    std::vector<Vec2> kept;
    for (int i = 0; i < piece.count; ++i) {
        Vec2 p = piece.points[i];
        bool unique = std::none_of(kept.begin(), kept.end(), [&](Vec2 q) { return (p - q).Length() < kWeld; });
        if (unique) kept.push_back(p);
    }
    return kept;
}

// Counter-clockwise convex hull without collinear corners (monotone chain).
std::vector<Vec2> Hull(std::vector<Vec2> pts) {
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (pts.size() < 3) return pts;
    std::vector<Vec2> hull(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // The lower chain is finished at this point. Starting `lower` at k + 1 keeps the upper chain
    // from popping any of its points.
    for (size_t i = pts.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    // The upper chain ends on the point the lower one started from, so the last entry is a repeat.
    // Points all on one line leave just the two ends.
    hull.resize(k - 1);
    return hull;
}

}  // namespace

ShapePiece ShapeGeometry::PolygonPiece(const Vec2* points, int count) {
    ShapePiece piece;
    // The cap keeps the copy within the fixed array. Callers stay under it: boxes pass 4 corners,
    // triangles 3, and AddPolygon checks the size first.
    piece.count = std::min(count, ShapePiece::kMaxPoints);
    std::copy(points, points + piece.count, piece.points.begin());
    return piece;
}

void ShapeGeometry::AddBox(Vec2 size, Vec2 offset, std::vector<ShapePiece>& out) {
    Vec2 h = size * 0.5f;
    Vec2 corners[4] = {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y},
                       offset + Vec2{-h.x, h.y}};
    out.push_back(PolygonPiece(corners, 4));
}

void ShapeGeometry::AddCircle(float radius, Vec2 offset, std::vector<ShapePiece>& out) {
    ShapePiece piece;
    piece.circle = true;
    piece.center = offset;
    piece.radius = radius;
    out.push_back(piece);
}

void ShapeGeometry::AddPolygon(const std::vector<Vec2>& points, Vec2 offset, std::vector<ShapePiece>& out) {
    std::vector<Vec2> ring;
    // Repeated neighbours would make zero-length edges. This loop drops them along the outline,
    // and the next one drops a closing point equal to the first.
    for (Vec2 p : points)
        if (ring.empty() || ring.back() != p + offset) ring.push_back(p + offset);
    while (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
    if (ring.size() < 3) return;
    if (SignedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
    if (ring.size() <= static_cast<size_t>(ShapePiece::kMaxPoints) && IsConvex(ring)) {
        out.push_back(PolygonPiece(ring.data(), static_cast<int>(ring.size())));
        return;
    }
    Triangulate(std::move(ring), out);
}

void ShapeGeometry::Triangulate(std::vector<Vec2> ring, std::vector<ShapePiece>& out) {
    // Each ear removes one corner, so the loop ends. A simple pentagon gives two ears here and its
    // last triangle below, three pieces in all.
    while (ring.size() > 3) {
        int ear = FindEar(ring);
        if (ear < 0) break;
        size_t n = ring.size(), i = static_cast<size_t>(ear);
        Vec2 tri[3] = {ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]};
        out.push_back(PolygonPiece(tri, 3));
        ring.erase(ring.begin() + ear);
    }
    // What is left (a last triangle, or a crossed outline) goes in as its hull, in fans.
    std::vector<Vec2> hull = Hull(ring);
    for (size_t i = 1; i + 1 < hull.size(); ++i) {
        Vec2 tri[3] = {hull[0], hull[i], hull[i + 1]};
        out.push_back(PolygonPiece(tri, 3));
    }
}

void ShapeGeometry::Transform(const Affine& m, std::vector<ShapePiece>& pieces) {
    for (ShapePiece& p : pieces) {
        if (p.circle) {
            p.center = m.Apply(p.center);
            // A circle stays a circle under uneven scaling: the radius takes the larger factor, so
            // scales of 2 and 3 turn radius 1 into 3.
            p.radius *= std::sqrt(std::max(m.a * m.a + m.b * m.b, m.c * m.c + m.d * m.d));
            continue;
        }
        for (int i = 0; i < p.count; ++i) p.points[i] = m.Apply(p.points[i]);
    }
}

// Rewrites the piece only when it returns true. Welding comes before the hull, so near-duplicate
// corners are gone before the area is judged.
bool ShapeGeometry::CleanPolygon(ShapePiece& piece) {
    std::vector<Vec2> hull = Hull(Welded(piece));
    if (hull.size() < 3 || SignedArea(hull) < kMinArea) return false;
    piece = PolygonPiece(hull.data(), static_cast<int>(hull.size()));
    return true;
}

void ShapeGeometry::Clean(std::vector<ShapePiece>& pieces) {
    // Written as a negated >= so that a NaN radius also counts as unusable.
    auto unusable = [](ShapePiece& p) { return p.circle ? !(p.radius >= kMinRadius) : !CleanPolygon(p); };
    pieces.erase(std::remove_if(pieces.begin(), pieces.end(), unusable), pieces.end());
}

std::optional<Rect> ShapeGeometry::Bounds(const std::vector<ShapePiece>& pieces) {
    std::optional<Rect> box;
    auto grow = [&](Vec2 lo, Vec2 hi) {
        if (!box) box = Rect{lo, hi};
        box->min = {std::min(box->min.x, lo.x), std::min(box->min.y, lo.y)};
        box->max = {std::max(box->max.x, hi.x), std::max(box->max.y, hi.y)};
    };
    for (const ShapePiece& p : pieces) {
        if (p.circle) grow(p.center - Vec2{p.radius, p.radius}, p.center + Vec2{p.radius, p.radius});
        // Circles made by AddCircle have a count of 0, so this loop adds nothing for them.
        for (int i = 0; i < p.count; ++i) grow(p.points[i], p.points[i]);
    }
    return box;
}

}  // namespace tt
