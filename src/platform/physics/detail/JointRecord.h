#pragma once
#include "platform/core/ComponentKey.h"

class b2Body;
class b2Joint;

namespace tt {

// What physics keeps for one Joint2D: the engine joint and the two bodies it was built on.
struct JointRecord {
    ComponentKey key;
    b2Joint* joint = nullptr;
    b2Body* self = nullptr;
    b2Body* other = nullptr;
};

}  // namespace tt
