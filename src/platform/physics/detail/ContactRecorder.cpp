/*
 * Counts touching fixture pairs per collider pair and queues a pair when its count leaves zero.
 * TakeBegun belongs after each step, as it also empties ended_, which holds back restarted touches
 * until then.
 */
#include "platform/physics/detail/ContactRecorder.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "platform/physics/detail/ColliderRecord.h"

namespace tt {

bool ContactRecorder::Solid(b2Contact* contact, ColliderPair& pair) {
    const b2Fixture* a = contact->GetFixtureA();
    const b2Fixture* b = contact->GetFixtureB();
    if (a->IsSensor() || b->IsSensor()) return false;
    pair = ContactEvent::Pair(ColliderRecord::Of(a)->key, ColliderRecord::Of(b)->key);
    return true;
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    ColliderPair pair;
    if (!Solid(contact, pair)) return;
    // Two pieces of one collider landing on another count 1, then 2, and the pair is queued once.
    if (touching_[pair]++ == 0 && !ended_.contains(pair)) begun_.push_back(pair);
}

void ContactRecorder::EndContact(b2Contact* contact) {
    ColliderPair pair;
    if (!Solid(contact, pair)) return;
    auto it = touching_.find(pair);
    // An end with no counted begin, as after Clear, is ignored.
    if (it == touching_.end() || --it->second > 0) return;
    touching_.erase(it);
    ended_.insert(pair);
}

std::vector<ColliderPair> ContactRecorder::TakeBegun() {
    ended_.clear();
    std::vector<ColliderPair> out;
    out.swap(begun_);
    return out;
}

void ContactRecorder::Clear() {
    touching_.clear();
    ended_.clear();
    begun_.clear();
}

}  // namespace tt
