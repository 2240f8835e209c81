#pragma once
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/ShapePiece.h"
#include "platform/math/Vec2.h"

namespace tt {

class Rigidbody2D;

// The physics outline of its object, in the object's space (offset and sizes are scaled,
// turned and moved with the object). It belongs to the nearest Rigidbody2D on its object or
// above it; without one it is a static collider that still follows its object.
//
// Switched on and off with `enabled` (or by its object's active state) from the next step
// on; switching off ends its contacts. A trigger reports enter and exit and pushes nothing;
// a solid collider reports collision enter. Contacts need a dynamic or kinematic body on at
// least one side.
class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vec2 offset;
    std::optional<PhysicsMaterial2D> sharedMaterial;  // else its body's, else the default

    Rigidbody2D* attachedRigidbody() const;
    // Its outline as convex pieces in its object's local space.
    virtual void BuildPieces(std::vector<ShapePiece>& out) const = 0;

    std::optional<Rect> Bounds() const override;
    void Awake() override;
    void Describe(JsonWriter& out) const override;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;
};

}  // namespace tt
