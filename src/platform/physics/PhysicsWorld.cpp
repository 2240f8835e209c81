/*
 * Runs Box2D in fixed steps and keeps it in line with the scene. PhysicsPhase banks frame time and
 * spends it in whole steps; each step syncs the tables, advances Box2D, lets the bodies catch up
 * and delivers contact events last. Sync handles bodies before colliders and joints, because both
 * are given the synced bodies. Point queries run the same sync with a zero step, and clearing the
 * scene replaces the Box2D world.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "platform/physics/Collider2D.h"
#include "platform/physics/detail/ContactDelivery.h"
#include "platform/physics/detail/FixtureQuery.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/detail/TouchingPairs.h"
#include "platform/core/World.h"

namespace tt {
namespace {
PhysicsWorld* g_physics = nullptr;
// Frame times are floats; without slack a 1/60 s frame could fall a hair short of a step.
constexpr double kSlack = 1e-6;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
}  // namespace

PhysicsWorld::PhysicsWorld() : layersVersion_(PhysicsLayers::Version()), world_(NewWorld(filter_, recorder_)) {
    // world_ was already built with the previous gravity, but Step sets gravity again before it
    // simulates.
    Physics2D::gravity = Physics2D::kDefaultGravity;
    g_physics = this;
}

PhysicsWorld::~PhysicsWorld() {
    // A newer world may have taken over as current; its pointer must then survive this destructor.
    if (g_physics == this) g_physics = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return g_physics; }

std::unique_ptr<b2World> PhysicsWorld::NewWorld(LayerContactFilter& filter, ContactRecorder& recorder) {
    auto world = std::make_unique<b2World>(b2Vec2(Physics2D::gravity.x, Physics2D::gravity.y));
    world->SetContactFilter(&filter);
    world->SetContactListener(&recorder);
    return world;
}

void PhysicsWorld::PhysicsPhase(float dt) {
    accumulator_ += dt;
    int steps = 0;
    while (accumulator_ + kSlack >= kStep && steps < kMaxStepsPerFrame) {
        // The slack can leave this slightly below zero, which the next frame's time makes up.
        accumulator_ -= kStep;
        ++steps;
        Step();
    }
    // A full step can remain only when the cap was reached: from empty, a 0.5 s frame runs 8 steps
    // and drops the remaining 0.37 s or so.
    if (accumulator_ >= kStep) accumulator_ = 0;
}

void PhysicsWorld::Sync(float step) {
    if (!World::HasCurrent()) return;
    if (PhysicsLayers::Version() != layersVersion_) {
        layersVersion_ = PhysicsLayers::Version();
        colliders_.Refilter();
    }
    // Box2D destroys a body's joints and fixtures along with it, so this callback makes both
    // tables let go of them.
    bodies_.Sync(*world_, step, [this](BodyRecord& body) {
        joints_.DropBody(*world_, body.body);
        colliders_.DetachBody(body);
    });
    colliders_.Sync(*world_, bodies_);
    bodies_.ApplyMasses();
    joints_.Sync(*world_, bodies_);
}

void PhysicsWorld::Step() {
    Sync(kStep);
    world_->SetGravity({Physics2D::gravity.x, Physics2D::gravity.y});
    world_->Step(kStep, kVelocityIterations, kPositionIterations);
    ++stepCount_;
    bodies_.AfterStep();
    std::vector<ColliderPair> triggers;
    TouchingPairs::Triggers(*world_, triggers);
    std::vector<ContactEvent> events;
    // Solid contacts come from the begin events recorded since the last take, triggers from the
    // pairs found touching after the step.
    tracker_.Update(recorder_.TakeBegun(), std::move(triggers), events);
    // Handlers may change anything, even load another scene; nothing here is held across.
    ContactDelivery::Deliver(events);
}

std::vector<PhysicsWorld::Hit> PhysicsWorld::CollidersAt(Vec2 point, LayerMask mask) {
    SyncTransforms();
    std::vector<Hit> hits;
    b2Vec2 p(point.x, point.y);
    b2AABB box;
    // The small box only gathers candidates; TestPoint below decides whether the point is inside.
    box.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
    FixtureQuery::Run(*world_, box, [&](b2Fixture* f) {
        ColliderRecord* rec = ColliderRecord::Of(f);
        if (!mask.Contains(rec->layer) || !f->TestPoint(p)) return;
        // One collider may own several fixtures, so its registration number keeps it from being
        // listed twice.
        for (const Hit& h : hits)
            if (h.sequence == rec->sequence) return;
        // The record holds a key, not a pointer, so the component is looked up and must still be
        // live to count.
        auto* c = rec->key.As<Collider2D>();
        if (c && ComponentKey::IsLive(c)) hits.push_back({c, rec->sequence});
    });
    return hits;
}

void PhysicsWorld::OnSceneCleared() {
    // The old scene's objects are gone; survivors of the load are rebuilt at the next sync.
    bodies_.ForgetEngine();
    colliders_.ForgetEngine();
    joints_.ForgetEngine();
    // This assignment destroys the old world with its bodies, fixtures and joints, so the tables
    // are told to forget them first.
    world_ = NewWorld(filter_, recorder_);
    recorder_.Clear();
    tracker_.Clear();
    // Unspent time from the old scene must not run as steps in the new one.
    accumulator_ = 0;
}

}  // namespace tt
