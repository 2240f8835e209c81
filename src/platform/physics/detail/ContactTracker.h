#pragma once
#include <vector>

#include "platform/physics/detail/ContactEvent.h"

namespace tt {

// Turns what happened in a step into contact events. Trigger pairs touching after the step
// are compared with those after the previous one: new pairs enter, missing pairs exit, so a
// collider that is switched off or removed ends its contacts and no pair outlives it. Solid
// pairs that began (ContactRecorder) report collision enter.
class ContactTracker {
public:
    void Update(std::vector<ColliderPair> begun, std::vector<ColliderPair> triggers, std::vector<ContactEvent>& out);
    void Clear();

private:
    std::vector<ColliderPair> triggers_;
};

}  // namespace tt
