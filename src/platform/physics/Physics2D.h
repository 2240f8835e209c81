#pragma once
#include <vector>

#include "platform/physics/LayerMask.h"
#include "platform/math/Vec2.h"

namespace tt {

class Collider2D;

// Scene-wide physics settings and queries.
class Physics2D {
public:
    static constexpr Vec2 kDefaultGravity{0, -9.81f};
    static inline Vec2 gravity = kDefaultGravity;  // world units per second squared; reset with each engine

    // The collider containing a world point, among colliders that are switched on and whose
    // object's layer is in `mask`; triggers count. Null when there is none. When several
    // contain the point, the one drawn on top wins: by the SpriteRenderer on the collider's
    // own object, the higher sorting layer, then the higher order in layer (an object without
    // one counts as "Default", order 0); then the smaller world z (nearer the camera); then
    // the collider that came into the physics world last.
    static Collider2D* OverlapPoint(Vec2 point, LayerMask mask = LayerMask::Everything());
    // Every such collider, topmost first.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask mask = LayerMask::Everything());
    // The collider under a screen point (pixels, as Input reports them) through the main
    // camera: what a collider tap asks.
    static Collider2D* ColliderAtScreenPoint(Vec2 screen, LayerMask mask = LayerMask::Everything());
    // Moves bodies and colliders to where their objects are now, without stepping.
    static void SyncTransforms();
};

}  // namespace tt
