#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/ComponentKey.h"
#include "platform/physics/Rigidbody2D.h"

class b2Body;

namespace tt {

struct ColliderRecord;

// What physics keeps for one Rigidbody2D: its engine body and what was last applied to it.
struct BodyRecord {
    struct Settings {
        RigidbodyType2D type = RigidbodyType2D::Dynamic;
        float gravityScale = 1, mass = 1, drag = 0, angularDrag = 0;
        bool freezeRotation = false, simulated = true;
        bool operator==(const Settings&) const = default;
    };

    ComponentKey key;
    b2Body* body = nullptr;
    uint64_t version = 0;  // object's transform version when body and object last agreed
    Settings applied;
    bool massDirty = true;
    std::optional<Vec2> velocityAfterMove;  // a MovePosition step restores this velocity
    Vec2 positionBeforeStep;                 // to tell whether the step moved it
    float angleBeforeStep = 0;
    std::vector<ColliderRecord*> colliders;  // attached to this body
};

}  // namespace tt
