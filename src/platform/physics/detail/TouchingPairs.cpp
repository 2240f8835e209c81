/*
 * Appends trigger pairs from two sources to one list: the engine's contacts and overlap tests
 * around kinematic bodies. A pair can appear several times, once per touching fixture pair or from
 * both sides when two kinematic bodies meet. PairOf orders the keys, so such repeats are equal and
 * easy to remove.
 */
#include "platform/physics/detail/TouchingPairs.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "platform/physics/detail/ColliderRecord.h"
#include "platform/physics/detail/FixtureQuery.h"
#include "platform/physics/detail/LayerContactFilter.h"

namespace tt {
namespace {
ColliderPair PairOf(const b2Fixture* a, const b2Fixture* b) {
    return ContactEvent::Pair(ColliderRecord::Of(a)->key, ColliderRecord::Of(b)->key);
}
}  // namespace

void TouchingPairs::Triggers(b2World& world, std::vector<ColliderPair>& triggers) {
    FromContacts(world, triggers);
    // A disabled body has no broad phase proxies, so its fixtures have no box for GetAABB to
    // return.
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_kinematicBody && b->IsEnabled()) FromKinematic(world, *b, triggers);
}

void TouchingPairs::FromContacts(const b2World& world, std::vector<ColliderPair>& triggers) {
    for (const b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        const b2Fixture* a = c->GetFixtureA();
        const b2Fixture* b = c->GetFixtureB();
        // The engine keeps a contact as soon as the boxes overlap; IsTouching tells whether the
        // shapes do.
        if (c->IsTouching() && (a->IsSensor() || b->IsSensor())) triggers.push_back(PairOf(a, b));
    }
}

void TouchingPairs::FromKinematic(const b2World& world, b2Body& body, std::vector<ColliderPair>& triggers) {
    for (b2Fixture* mine = body.GetFixtureList(); mine; mine = mine->GetNext()) {
        FixtureQuery::Run(world, mine->GetAABB(0), [&](b2Fixture* theirs) {
            const b2Body* other = theirs->GetBody();
            // Pairs with a dynamic body are the engine's own contacts.
            if (other == &body || other->GetType() == b2_dynamicBody) return;
            if (!mine->IsSensor() && !theirs->IsSensor()) return;
            // A box query does not consult the world's contact filter, so layers are checked here.
            if (!LayerContactFilter::Allows(mine, theirs)) return;
            if (b2TestOverlap(mine->GetShape(), 0, theirs->GetShape(), 0, body.GetTransform(), other->GetTransform()))
                triggers.push_back(PairOf(mine, theirs));
        });
    }
}

}  // namespace tt
