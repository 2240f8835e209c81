#pragma once
#include <vector>

#include "platform/physics/detail/ContactEvent.h"

class b2Body;
class b2World;

namespace tt {

// The trigger pairs (a sensor on either side) touching right now. The engine only makes
// contacts where a dynamic body takes part; triggers between a kinematic body and a static
// or kinematic one are found here by overlap tests.
class TouchingPairs {
public:
    static void Triggers(b2World& world, std::vector<ColliderPair>& out);

private:
    static void FromContacts(const b2World& world, std::vector<ColliderPair>& triggers);
    static void FromKinematic(const b2World& world, b2Body& body, std::vector<ColliderPair>& triggers);
};

}  // namespace tt
