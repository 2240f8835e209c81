/*
 * Keeps begin-contact callbacks for solid pairs only, stored as collider keys rather than fixture
 * pointers.
 */
#include "platform/ContactRecorder.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "platform/ColliderRecord.h"

namespace tt {

void ContactRecorder::BeginContact(b2Contact* contact) {
    const b2Fixture* a = contact->GetFixtureA();
    const b2Fixture* b = contact->GetFixtureB();
    // Triggers are compared as sets after the step instead.
    if (a->IsSensor() || b->IsSensor()) return;
    begun_.push_back(ContactEvent::Pair(ColliderRecord::Of(a)->key, ColliderRecord::Of(b)->key));
}

std::vector<ColliderPair> ContactRecorder::TakeBegun() {
    std::vector<ColliderPair> out;
    // Swapping with an empty vector hands over the pairs and leaves none behind to be reported
    // twice.
    out.swap(begun_);
    return out;
}

}  // namespace tt
