#pragma once
#include <vector>

#include "platform/ContactEvent.h"

class b2Body;
class b2World;

namespace tt {

// What touches right now, split into trigger pairs (a sensor on either side) and solid pairs.
// The engine only makes contacts where a dynamic body takes part; triggers between a
// kinematic body and a static or kinematic one are found here by overlap tests.
class TouchingPairs {
public:
    static void Collect(b2World& world, std::vector<ColliderPair>& triggers, std::vector<ColliderPair>& solids);

private:
    static void FromContacts(const b2World& world, std::vector<ColliderPair>& triggers, std::vector<ColliderPair>& solids);
    static void FromKinematic(const b2World& world, b2Body& body, std::vector<ColliderPair>& triggers);
};

}  // namespace tt
