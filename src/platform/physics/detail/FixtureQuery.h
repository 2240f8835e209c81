#pragma once
#include <box2d/b2_world_callbacks.h>
#include <functional>

class b2Body;
class b2World;
struct b2AABB;

namespace tt {

// Calls `visit` for every fixture whose (slightly enlarged) box overlaps `box`.
class FixtureQuery : public b2QueryCallback {
public:
    static void Run(const b2World& world, const b2AABB& box, const std::function<void(b2Fixture*)>& visit);
    // Wakes every body touching or overlapping `body`. The engine wakes bodies whose contacts
    // it destroys, but lets them sleep on when a collider moves or appears beside them, which
    // would leave them hanging in the air or blind to a trigger.
    static void WakeAround(const b2World& world, b2Body& body);
    bool ReportFixture(b2Fixture* fixture) override;

private:
    explicit FixtureQuery(const std::function<void(b2Fixture*)>& visit) : visit_(visit) {}
    const std::function<void(b2Fixture*)>& visit_;
};

}  // namespace tt
