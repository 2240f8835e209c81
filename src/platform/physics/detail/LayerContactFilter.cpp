/*
 * Decides by the layers in both fixtures' collider records alone; the engine's filter bits and
 * groups play no part.
 */
#include "platform/physics/detail/LayerContactFilter.h"

#include "platform/physics/detail/ColliderRecord.h"
#include "platform/physics/PhysicsLayers.h"

namespace tt {

bool LayerContactFilter::Allows(const b2Fixture* a, const b2Fixture* b) {
    return PhysicsLayers::Collide(ColliderRecord::Of(a)->layer, ColliderRecord::Of(b)->layer);
}

}  // namespace tt
