#pragma once
#include <optional>
#include <vector>

#include "platform/math/Affine.h"
#include "platform/math/Rect.h"
#include "platform/physics/ShapePiece.h"

namespace tt {

// Collider outlines as convex pieces: built in the collider's own space, carried into a
// body's space by an affine map, and cleaned of pieces too small for the physics engine.
class ShapeGeometry {
public:
    static void AddBox(Vec2 size, Vec2 offset, std::vector<ShapePiece>& out);
    static void AddCircle(float radius, Vec2 offset, std::vector<ShapePiece>& out);
    // Any simple outline, either winding; concave or long outlines become triangles.
    static void AddPolygon(const std::vector<Vec2>& points, Vec2 offset, std::vector<ShapePiece>& out);

    static void Transform(const Affine& m, std::vector<ShapePiece>& pieces);
    // Replaces every polygon by its clean convex hull and drops pieces that have (nearly)
    // no area, such as a box scaled to zero, which the engine cannot take.
    static void Clean(std::vector<ShapePiece>& pieces);
    static std::optional<Rect> Bounds(const std::vector<ShapePiece>& pieces);

private:
    static bool CleanPolygon(ShapePiece& piece);
    static void Triangulate(std::vector<Vec2> ring, std::vector<ShapePiece>& out);
    static ShapePiece PolygonPiece(const Vec2* points, int count);
};

}  // namespace tt
