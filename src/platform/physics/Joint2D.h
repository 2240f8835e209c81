#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/math/Vec2.h"

class b2Body;
class b2Joint;
class b2World;

namespace tt {

// A link between the Rigidbody2D on its own object and `connectedBody` (or a fixed point of
// the world when none is set). It exists while it is enabled and both bodies exist; when a
// connected body is destroyed the joint goes with it.
class Joint2D : public Component {
public:
    Ref<Rigidbody2D> connectedBody;
    Vec2 anchor;           // in its own object's space
    Vec2 connectedAnchor;  // in the connected object's space, or world space without one
    // Place connectedAnchor where `anchor` is when the joint is made.
    bool autoConfigureConnectedAnchor = true;
    bool enableCollision = false;  // may the two linked bodies touch each other

    void Awake() override;

    // Builds the engine's joint between `self` (its own body) and `other`.
    virtual b2Joint* Create(b2World& world, b2Body& self, b2Body& other) const = 0;
    // Pushes settings that may change at run time (motor, spring) to a built joint.
    virtual void Refresh(b2Joint& joint) const = 0;

protected:
    Joint2D() = default;
    Joint2D(const Joint2D&) = default;
    struct Anchors {
        Vec2 self, other;  // in each body's own frame
    };
    Anchors LocalAnchors(const b2Body& self, const b2Body& other) const;
};

}  // namespace tt
