#pragma once
#include <vector>

#include "platform/physics/Collider2D.h"

namespace tt {

// An axis-aligned box of `size` centred on `offset`.
class BoxCollider2D : public Collider2D {
    TT_COMPONENT(BoxCollider2D)
public:
    Vec2 size{1, 1};

    void BuildPieces(std::vector<ShapePiece>& out) const override;
};

}  // namespace tt
