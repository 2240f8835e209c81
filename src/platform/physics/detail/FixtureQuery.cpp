/*
 * Adapts the engine's box query to a plain function and uses it to wake a body's neighbours.
 */
#include "platform/physics/detail/FixtureQuery.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

namespace tt {

void FixtureQuery::Run(const b2World& world, const b2AABB& box, const std::function<void(b2Fixture*)>& visit) {
    FixtureQuery query(visit);
    world.QueryAABB(&query, box);
}

void FixtureQuery::WakeAround(const b2World& world, b2Body& body) {
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) e->other->SetAwake(true);
    if (!body.IsEnabled()) return;  // no place in the broad phase to look around
    // The query finds f itself too, so the body is also asked to wake.
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        Run(world, f->GetAABB(0), [](b2Fixture* other) { other->GetBody()->SetAwake(true); });
}

bool FixtureQuery::ReportFixture(b2Fixture* fixture) {
    visit_(fixture);
    // True continues the query; false would end it at the first hit.
    return true;
}

}  // namespace tt
