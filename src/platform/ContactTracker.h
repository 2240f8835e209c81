#pragma once
#include <vector>

#include "platform/ContactEvent.h"

namespace tt {

// Turns what touches after each step into contact events. Trigger pairs are compared with the
// previous step: new pairs enter, missing pairs exit, so a collider that is switched off or
// removed ends its contacts and no pair outlives it. Solid pairs report collision enter when
// the engine began them, unless they were already touching after the previous step (the
// engine restarts a contact when a collider is rebuilt, as when it is being scaled).
class ContactTracker {
public:
    void Update(std::vector<ColliderPair> begun, std::vector<ColliderPair> triggers, std::vector<ColliderPair> solids,
                std::vector<ContactEvent>& out);
    void Clear();

private:
    std::vector<ColliderPair> triggers_;
    std::vector<ColliderPair> solids_;
};

}  // namespace tt
