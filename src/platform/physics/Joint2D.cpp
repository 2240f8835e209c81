/*
 * Registers joints with physics when they wake and converts their anchors to the bodies' local
 * frames.
 */
#include "platform/physics/Joint2D.h"

#include <box2d/b2_body.h>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace tt {
namespace {
Vec2 ToLocal(const b2Body& body, Vec2 world) {
    b2Vec2 p = body.GetLocalPoint({world.x, world.y});
    return {p.x, p.y};
}
}  // namespace

void Joint2D::Awake() {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->Register(this);
}

Joint2D::Anchors Joint2D::LocalAnchors(const b2Body& self, const b2Body& other) const {
    Vec2 worldAnchor = gameObject()->TransformPoint(anchor);
    Vec2 worldOther = worldAnchor;
    // With auto configuration both anchors share one world point, so the new joint starts with no
    // gap to close.
    if (!autoConfigureConnectedAnchor) {
        Rigidbody2D* connected = connectedBody.get();
        worldOther = connected ? connected->gameObject()->TransformPoint(connectedAnchor) : connectedAnchor;
    }
    // The conversion uses the bodies' present poses, so they must be in line with their objects
    // before a joint is made.
    return {ToLocal(self, worldAnchor), ToLocal(other, worldOther)};
}

}  // namespace tt
