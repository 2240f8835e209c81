#include "platform/physics/detail/ColliderRecord.h"

#include <box2d/b2_fixture.h>

#include "platform/physics/detail/BodyRecord.h"

namespace tt {

b2Body* ColliderRecord::Body() const { return owner ? owner->body : ownBody; }

ColliderRecord* ColliderRecord::Of(const b2Fixture* fixture) {
    // Reading the user data changes nothing; the engine just has no const accessor for it.
    return reinterpret_cast<ColliderRecord*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

}  // namespace tt
