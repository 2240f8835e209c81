#pragma once
#include <box2d/b2_world_callbacks.h>
#include <map>
#include <set>
#include <vector>

#include "platform/physics/detail/ContactEvent.h"

namespace tt {

// Hears the engine's contact callbacks (during a step, and when fixtures or bodies go away
// between steps) and only takes notes; nothing is created or destroyed here. It keeps which
// solid collider pairs touch and lists those that began: a pair counts as begun when none of
// its fixtures touched and it had not stopped touching since the last step. The engine
// restarts a contact when a collider is rebuilt (as while it is being scaled), which is the
// same touch, not a new collision. Triggers are compared as sets after each step instead.
class ContactRecorder : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    // The pairs begun since the last call; the step they began in is over.
    std::vector<ColliderPair> TakeBegun();
    void Clear();

private:
    static bool Solid(b2Contact* contact, ColliderPair& pair);

    std::map<ColliderPair, int> touching_;  // touching fixture pairs per collider pair
    std::set<ColliderPair> ended_;          // stopped touching since the last step
    std::vector<ColliderPair> begun_;
};

}  // namespace tt
