/*
 * Passes its unscaled radius and offset to ShapeGeometry, which gets the output list.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/physics/ShapeGeometry.h"

namespace tt {

void CircleCollider2D::BuildPieces(std::vector<ShapePiece>& out) const { ShapeGeometry::AddCircle(radius, offset, out); }

}  // namespace tt
