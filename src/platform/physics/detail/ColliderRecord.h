#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/ComponentKey.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/ShapePiece.h"

class b2Body;
class b2Fixture;

namespace tt {

struct BodyRecord;

// What physics keeps for one Collider2D: its fixtures, the body they are on, and the shape,
// surface and layer they were built with. Fixtures point back here through their user data.
struct ColliderRecord {
    ComponentKey key;
    uint64_t sequence = 0;         // registration order, the last tie-break of point queries
    BodyRecord* owner = nullptr;   // its Rigidbody2D, or none
    b2Body* ownBody = nullptr;     // the static body of a collider without a Rigidbody2D
    uint64_t ownBodyVersion = 0;
    std::vector<b2Fixture*> fixtures;
    std::vector<ShapePiece> outline;  // in the body's frame, before cleaning: what changes are told by
    std::vector<ShapePiece> pieces;   // cleaned, as built
    bool isTrigger = false;
    PhysicsMaterial2D material;
    int layer = 0;

    b2Body* Body() const;
    static ColliderRecord* Of(const b2Fixture* fixture);
};

}  // namespace tt
