/*
 * Ties a collider to the physics world: it registers on waking, and finds its body and its bounds
 * on demand from its object.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/GameObject.h"
#include "platform/core/JsonWriter.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/ShapeGeometry.h"

namespace tt {

Rigidbody2D* Collider2D::attachedRigidbody() const {
    GameObject* go = gameObject();
    return go ? go->GetComponentInParent<Rigidbody2D>() : nullptr;
}

std::optional<Rect> Collider2D::Bounds() const {
    GameObject* go = gameObject();
    if (!go) return std::nullopt;
    // The pieces are built in local space and must be transformed before they are measured.
    // Building them on each call lets the bounds follow the object without waiting for a physics
    // step.
    std::vector<ShapePiece> pieces;
    BuildPieces(pieces);
    ShapeGeometry::Transform(go->LocalToWorld(), pieces);
    return ShapeGeometry::Bounds(pieces);
}

void Collider2D::Awake() {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->Register(this);
}

void Collider2D::Describe(JsonWriter& out) const {
    out.Key(TypeName()).BeginObject().Field("enabled", enabled).Field("trigger", isTrigger).EndObject();
}

}  // namespace tt
