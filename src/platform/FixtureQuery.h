#pragma once
#include <box2d/b2_world_callbacks.h>
#include <functional>

class b2World;
struct b2AABB;

namespace tt {

// Calls `visit` for every fixture whose (slightly enlarged) box overlaps `box`.
class FixtureQuery : public b2QueryCallback {
public:
    static void Run(const b2World& world, const b2AABB& box, const std::function<void(b2Fixture*)>& visit);
    bool ReportFixture(b2Fixture* fixture) override;

private:
    explicit FixtureQuery(const std::function<void(b2Fixture*)>& visit) : visit_(visit) {}
    const std::function<void(b2Fixture*)>& visit_;
};

}  // namespace tt
