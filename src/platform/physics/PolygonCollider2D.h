#pragma once
#include <vector>

#include "platform/physics/Collider2D.h"

namespace tt {

// An outline through `points` (moved by `offset`), convex or not, in either winding.
class PolygonCollider2D : public Collider2D {
    TT_COMPONENT(PolygonCollider2D)
public:
    std::vector<Vec2> points;

    void BuildPieces(std::vector<ShapePiece>& out) const override;
};

}  // namespace tt
