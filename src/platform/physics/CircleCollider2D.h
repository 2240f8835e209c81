#pragma once
#include <vector>

#include "platform/physics/Collider2D.h"

namespace tt {

// A circle of `radius` centred on `offset`; a non-uniform scale stretches it by its larger factor.
class CircleCollider2D : public Collider2D {
    TT_COMPONENT(CircleCollider2D)
public:
    float radius = 0.5f;

    void BuildPieces(std::vector<ShapePiece>& out) const override;
};

}  // namespace tt
