#pragma once
#include <box2d/b2_world_callbacks.h>
#include <vector>

#include "platform/ContactEvent.h"

namespace tt {

// Hears the engine's contact callbacks during a step and only notes which solid collider
// pairs began touching; everything else waits until the step is over.
class ContactRecorder : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    std::vector<ColliderPair> TakeBegun();

private:
    std::vector<ColliderPair> begun_;
};

}  // namespace tt
