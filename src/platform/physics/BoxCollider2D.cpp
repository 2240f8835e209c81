/*
 * Passes its unscaled size and offset to ShapeGeometry, which gets the output list.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/physics/ShapeGeometry.h"

namespace tt {

void BoxCollider2D::BuildPieces(std::vector<ShapePiece>& out) const { ShapeGeometry::AddBox(size, offset, out); }

}  // namespace tt
