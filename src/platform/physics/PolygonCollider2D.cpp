/*
 * Gives the collider its convex pieces by passing the outline to ShapeGeometry.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/physics/ShapeGeometry.h"

namespace tt {

void PolygonCollider2D::BuildPieces(std::vector<ShapePiece>& out) const { ShapeGeometry::AddPolygon(points, offset, out); }

}  // namespace tt
