#pragma once
#include <box2d/b2_world_callbacks.h>

namespace tt {

// Lets two fixtures touch when their colliders' layers collide (PhysicsLayers). The engine's
// own filter bits have room for only 16 layers, hence this filter.
class LayerContactFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return Allows(a, b); }
    static bool Allows(const b2Fixture* a, const b2Fixture* b);
};

}  // namespace tt
