/*
 * Adapts Box2D's query callback to a plain function; returning true keeps the search going after
 * each fixture.
 */
#include "platform/FixtureQuery.h"

#include <box2d/b2_world.h>

namespace tt {

void FixtureQuery::Run(const b2World& world, const b2AABB& box, const std::function<void(b2Fixture*)>& visit) {
    FixtureQuery query(visit);
    world.QueryAABB(&query, box);
}

bool FixtureQuery::ReportFixture(b2Fixture* fixture) {
    visit_(fixture);
    return true;
}

}  // namespace tt
