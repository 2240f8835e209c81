// Physics costs: one physics phase (sync, one 1/60 s step, write-back, contacts) with 200
// circles in a closed box, and the point query that collider taps use.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace tt {
namespace {

// Half extents about the origin: the wall centres enclose 16 by 9 units.
constexpr float kHalfWidth = 8, kHalfHeight = 4.5f;

// Builds a walled world of circles and settles it before timing, so that Step is one physics phase
// and nothing else. The engine owns the physics world; physics_ is borrowed and lasts as long as
// engine_.
class CircleBox {
public:
    // Bouncy circles without gravity never come to rest; with gravity they pile up and sleep.
    CircleBox(int count, bool bouncing) {
        engine_.AddSystem(std::make_unique<PhysicsWorld>());
        physics_ = engine_.GetSystem<PhysicsWorld>();
        // Gravity is static and outlives a box, so both cases set it; otherwise a resting run
        // after a bouncing one would keep zero gravity.
        Physics2D::gravity = bouncing ? Vec2{0, 0} : Physics2D::kDefaultGravity;
        // Walls are 0.5 thick and centred on the edges, so they reach 0.25 inwards and leave 15.5
        // by 8.5 units free.
        Wall({0, -kHalfHeight}, {2 * kHalfWidth, 0.5f});
        Wall({0, kHalfHeight}, {2 * kHalfWidth, 0.5f});
        Wall({-kHalfWidth, 0}, {0.5f, 2 * kHalfHeight});
        Wall({kHalfWidth, 0}, {0.5f, 2 * kHalfHeight});
        // A fixed seed gives repeated runs of one build the same starting layout.
        std::mt19937 rng(7);
        // Centres stay one unit from the wall centres, which leaves a 0.15 circle 0.6 clear of the
        // wall's face.
        std::uniform_real_distribution<float> x(-kHalfWidth + 1, kHalfWidth - 1), y(-kHalfHeight + 1, kHalfHeight - 1),
            v(-4, 4);
        for (int i = 0; i < count; ++i) Circle({x(rng), y(rng)}, bouncing ? Vec2{v(rng), v(rng)} : Vec2{}, bouncing);
        // 300 steps are five simulated seconds, for the circles to pile up or spread out first.
        for (int i = 0; i < 300; ++i) physics_->PhysicsPhase(PhysicsWorld::kStep);
    }
    void Step() { physics_->PhysicsPhase(PhysicsWorld::kStep); }

private:
    void Wall(Vec2 at, Vec2 size) {
        GameObject* go = engine_.world().Create("Wall");
        go->SetPosition(at);
        go->AddComponent<BoxCollider2D>()->size = size;
    }
    void Circle(Vec2 at, Vec2 velocity, bool bouncing) {
        GameObject* go = engine_.world().Create("Circle");
        go->SetPosition(at);
        // The body is what lets a circle move; Wall adds a collider alone.
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetVelocity(velocity);
        auto* circle = go->AddComponent<CircleCollider2D>();
        circle->radius = 0.15f;
        if (bouncing) circle->sharedMaterial = PhysicsMaterial2D{0, 1};
    }

    Engine engine_;
    PhysicsWorld* physics_ = nullptr;
};

void BM_Step200BouncingCircles(benchmark::State& state) {
    CircleBox box(200, true);
    for (auto _ : state) box.Step();
}
BENCHMARK(BM_Step200BouncingCircles)->Unit(benchmark::kMicrosecond);

void BM_Step200CirclesAtRest(benchmark::State& state) {
    CircleBox box(200, false);
    for (auto _ : state) box.Step();
}
BENCHMARK(BM_Step200CirclesAtRest)->Unit(benchmark::kMicrosecond);

// A tap's query among the 200 circles and walls, over points spread across the box.
void BM_OverlapPoint(benchmark::State& state) {
    CircleBox box(200, false);
    // The points are drawn before the loop so that random numbers are not part of the timed query.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> x(-kHalfWidth, kHalfWidth), y(-kHalfHeight, kHalfHeight);
    std::vector<Vec2> points(256);
    for (Vec2& p : points) p = {x(rng), y(rng)};
    size_t i = 0;
    // The index wraps after 256 points, and no step runs here, so the queries meet an unchanged
    // world.
    for (auto _ : state) benchmark::DoNotOptimize(Physics2D::OverlapPoint(points[i++ % points.size()]));
}
BENCHMARK(BM_OverlapPoint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tt
