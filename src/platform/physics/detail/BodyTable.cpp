/*
 * Keeps one engine body per registered Rigidbody2D and moves state both ways around a physics
 * step. Register only makes a record; Sync creates the body, or teleports it when its object was
 * moved, and then pushes settings, velocities and forces. ApplyMasses must follow any fixture
 * changes, since it scales the mass the engine derives from them. After the step, AfterStep copies
 * velocities and poses back and notes each written object's transform version, so the next Sync
 * does not mistake physics' own writes for outside moves.
 */
#include "platform/physics/detail/BodyTable.h"

#include <algorithm>
#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "platform/physics/detail/FixtureQuery.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace tt {
namespace {

constexpr float kDegrees = 180.f / b2_pi;

b2BodyType ToEngine(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

b2Vec2 ToEngine(Vec2 v) { return {v.x, v.y}; }
Vec2 FromEngine(b2Vec2 v) { return {v.x, v.y}; }

int Depth(const GameObject* go) {
    int depth = 0;
    for (const GameObject* p = go->parent(); p; p = p->parent()) ++depth;
    return depth;
}

}  // namespace

void BodyTable::Register(const Rigidbody2D* body) {
    ComponentKey key = ComponentKey::Of(body);
    // The lookup makes an empty slot for a new key. A second registration finds the slot filled
    // and keeps the existing record and body.
    auto& slot = records_[key];
    if (slot) return;
    slot = std::make_unique<BodyRecord>();
    slot->key = key;
}

b2Transform BodyTable::PoseOf(const GameObject& go) {
    Vec3 p = go.position();
    return b2Transform({p.x, p.y}, b2Rot(go.rotation() / kDegrees));
}

BodyRecord::Settings BodyTable::Wanted(const Rigidbody2D& rb, const GameObject& go) {
    BodyRecord::Settings s;
    s.type = rb.bodyType;
    s.gravityScale = rb.gravityScale;
    s.mass = rb.mass;
    s.drag = rb.drag;
    s.angularDrag = rb.angularDrag;
    s.freezeRotation = rb.freezeRotation;
    // An inactive component keeps its engine body, which is only disabled. The body is destroyed
    // once the component itself no longer resolves.
    s.simulated = rb.enabled && go.activeInHierarchy() && !go.IsDestroyRequested();
    return s;
}

void BodyTable::Sync(b2World& world, float step, const GoneFn& gone) {
    for (auto it = records_.begin(); it != records_.end();) {
        BodyRecord& rec = *it->second;
        auto* rb = rec.key.As<Rigidbody2D>();
        if (!rb) {
            // The iterator steps on before Remove erases the old entry. Erasing from a std::map
            // leaves the other iterators valid.
            Remove(world, it++, gone);
            continue;
        }
        GameObject& go = *rb->gameObject();
        if (!rec.body) {
            Create(world, rec, *rb, go);
        } else if (go.TransformVersion() != rec.version) {
            Teleport(rec, go);
        }
        ApplySettings(rec, *rb, go);
        if (rb->velocitySet_) {
            rec.body->SetLinearVelocity(ToEngine(rb->velocity_));
            rec.body->SetAngularVelocity(rb->angularVelocity_ / kDegrees);
            rb->velocitySet_ = false;
        }
        // Taken after any teleport, so Moved sees only what the step itself did.
        rec.positionBeforeStep = FromEngine(rec.body->GetPosition());
        rec.angleBeforeStep = rec.body->GetAngle();
        // With a step of zero nothing is handed over, and pending forces and move targets wait for
        // a sync that precedes a real step.
        if (step > 0) HandOver(rec, *rb, step);
        ++it;
    }
}

void BodyTable::Create(b2World& world, BodyRecord& rec, Rigidbody2D& rb, GameObject& go) {
    BodyRecord::Settings s = Wanted(rb, go);
    b2Transform pose = PoseOf(go);
    b2BodyDef def;
    def.type = ToEngine(s.type);
    def.position = pose.p;
    def.angle = pose.q.GetAngle();
    def.linearVelocity = ToEngine(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ / kDegrees;
    def.gravityScale = s.gravityScale;
    def.linearDamping = s.drag;
    def.angularDamping = s.angularDrag;
    def.fixedRotation = s.freezeRotation;
    def.enabled = s.simulated;
    rec.body = world.CreateBody(&def);
    rec.applied = s;
    rec.version = go.TransformVersion();
    rec.massDirty = true;
    // The velocity already went in through the definition, so Sync need not set it again.
    rb.velocitySet_ = false;
    // try_emplace keeps an existing entry, so the first body created on an object remains the one
    // that On returns.
    byObject_.try_emplace(go.Id(), &rec);
}

void BodyTable::Teleport(BodyRecord& rec, GameObject& go) {
    b2Transform pose = PoseOf(go);
    rec.body->SetTransform(pose.p, pose.q.GetAngle());
    rec.body->SetAwake(true);
    // Box2D ignores SetAwake on a static body, so the bodies around its new place need waking
    // separately.
    if (rec.body->GetType() == b2_staticBody) FixtureQuery::WakeAround(*rec.body->GetWorld(), *rec.body);
    rec.version = go.TransformVersion();
}

void BodyTable::ApplySettings(BodyRecord& rec, const Rigidbody2D& rb, const GameObject& go) {
    BodyRecord::Settings s = Wanted(rb, go);
    // Returning early matters beyond speed: the code below wakes the body, so running it every
    // sync would never let a body sleep.
    if (s == rec.applied) return;
    b2Body& body = *rec.body;
    bool reshuffle = s.type != rec.applied.type || s.simulated != rec.applied.simulated;
    if (s.type != rec.applied.type) body.SetType(ToEngine(s.type));
    if (s.freezeRotation != rec.applied.freezeRotation) body.SetFixedRotation(s.freezeRotation);
    if (s.simulated != rec.applied.simulated) body.SetEnabled(s.simulated);
    if (reshuffle) FixtureQuery::WakeAround(*body.GetWorld(), body);
    body.SetGravityScale(s.gravityScale);
    body.SetLinearDamping(s.drag);
    body.SetAngularDamping(s.angularDrag);
    body.SetAwake(true);
    rec.applied = s;
    // Box2D recomputes mass from fixture density when the type or fixed rotation changes, which
    // discards the component's mass until ApplyMasses runs again.
    rec.massDirty = true;
}

void BodyTable::HandOver(BodyRecord& rec, Rigidbody2D& rb, float step) {
    b2Body& body = *rec.body;
    if (rb.pendingForce_.value != Vec2{}) body.ApplyForceToCenter(ToEngine(rb.pendingForce_), true);
    if (rb.pendingTorque_.value != 0) body.ApplyTorque(rb.pendingTorque_, true);
    // Cleared even when the body did not respond, so a force given to a kinematic body does not
    // surface after a switch to dynamic.
    rb.pendingForce_ = Vec2{};
    rb.pendingTorque_ = 0.f;
    std::optional<Vec2> target = rb.moveTarget_.value;
    rb.moveTarget_ = std::nullopt;
    if (!target || body.GetType() == b2_staticBody) return;
    Vec2 path = *target - FromEngine(body.GetPosition());
    // The engine caps how far a body goes in one step; a longer move is a jump.
    if (path.Length() > 0.9f * b2_maxTranslation) {
        // With a cap of 2 units the limit is 1.8, so a move of 1.9 jumps. The velocity stays as it
        // was and needs no restoring.
        body.SetTransform(ToEngine(*target), body.GetAngle());
        return;
    }
    rec.velocityAfterMove = FromEngine(body.GetLinearVelocity());
    // The velocity that covers the path in one step: 0.5 units in 0.02 seconds needs 25 units per
    // second. ReadBack puts the saved velocity back afterwards.
    body.SetLinearVelocity(ToEngine(path / step));
    body.SetAwake(true);
}

void BodyTable::ApplyMasses() {
    for (auto& [key, rec] : records_) {
        if (!rec->body || !rec->massDirty) continue;
        rec->massDirty = false;
        // The flag is already cleared for these bodies. A later switch to dynamic sets it again
        // through ApplySettings.
        if (rec->body->GetType() != b2_dynamicBody) continue;
        // The engine spreads mass by collider area; the component's mass scales that.
        rec->body->ResetMassData();
        b2MassData data;
        rec->body->GetMassData(&data);
        if (data.mass <= 0 || rec->applied.mass <= 0) continue;
        // For example, fixtures totalling 4 kilograms under a component mass of 2 give a scale of
        // 0.5, which halves the inertia too.
        float scale = rec->applied.mass / data.mass;
        // The engine gets the inertia about the centre back by a subtraction; when that
        // would be lost to rounding (parts far off the body's origin), keep it from turning
        // rather than trip its checks.
        float aboutCentre = data.I - data.mass * b2Dot(data.center, data.center);
        data.I = aboutCentre > 1e-4f * data.I ? data.I * scale : 0;
        data.mass = rec->applied.mass;
        rec->body->SetMassData(&data);
    }
}

void BodyTable::Remove(b2World& world, std::map<ComponentKey, std::unique_ptr<BodyRecord>>::iterator it,
                       const GoneFn& gone) {
    BodyRecord& rec = *it->second;
    if (rec.body) {
        // Must come before DestroyBody, which destroys the fixtures as well; whoever holds
        // pointers to them has to drop them first.
        gone(rec);
        world.DestroyBody(rec.body);
    }
    auto owner = byObject_.find(rec.key.object);
    // The entry may belong to another body on the same object, so it is erased only when it points
    // at this record.
    if (owner != byObject_.end() && owner->second == &rec) byObject_.erase(owner);
    // This frees `rec`, so nothing may use it afterwards.
    records_.erase(it);
}

// Exact comparison is intended: a body the step left alone, such as a sleeping one, is not written
// back to its object.
bool BodyTable::Moved(const BodyRecord& rec) const {
    return FromEngine(rec.body->GetPosition()) != rec.positionBeforeStep || rec.body->GetAngle() != rec.angleBeforeStep;
}

void BodyTable::ReadBack(BodyRecord& rec) {
    auto* rb = rec.key.As<Rigidbody2D>();
    if (!rb) return;
    // Restored before the velocity is copied out, so velocity() does not report the temporary
    // speed of a MovePosition step.
    if (rec.velocityAfterMove) {
        rec.body->SetLinearVelocity(ToEngine(*rec.velocityAfterMove));
        rec.velocityAfterMove.reset();
    }
    rb->velocity_ = FromEngine(rec.body->GetLinearVelocity());
    rb->angularVelocity_ = rec.body->GetAngularVelocity() * kDegrees;
    if (rec.body->IsEnabled() && Moved(rec)) moved_.emplace_back(Depth(rb->gameObject()), &rec);
}

void BodyTable::AfterStep() {
    moved_.clear();
    for (auto& [key, rec] : records_)
        if (rec->body) ReadBack(*rec);
    // A parent's move carries its children along, so parents are written first.
    std::stable_sort(moved_.begin(), moved_.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [depth, rec] : moved_) {
        GameObject* go = ResolveObject(rec->key.object);
        b2Vec2 p = rec->body->GetPosition();
        go->SetPosition({p.x, p.y, go->position().z});
        // Skipped when the angle is unchanged, so a body that only slid does not pick up rounding
        // from the conversion to degrees.
        if (rec->body->GetAngle() != rec->angleBeforeStep) go->SetRotation(rec->body->GetAngle() * kDegrees);
    }
    for (auto& [depth, rec] : moved_) rec->version = ResolveObject(rec->key.object)->TransformVersion();
}

// Only pointers are dropped, since the bodies went with their world. The components still hold
// their velocities, and Create starts the new bodies with them.
void BodyTable::ForgetEngine() {
    for (auto& [key, rec] : records_) {
        rec->body = nullptr;
        rec->colliders.clear();
        rec->velocityAfterMove.reset();
    }
}

// A record whose body is not created yet counts as not found, so callers can use the result's body
// without checking it.
BodyRecord* BodyTable::Find(ComponentKey key) const {
    auto it = records_.find(key);
    return it != records_.end() && it->second->body ? it->second.get() : nullptr;
}

BodyRecord* BodyTable::On(const GameObject* go) const {
    auto it = byObject_.find(go->Id());
    return it != byObject_.end() && it->second->body ? it->second : nullptr;
}

BodyRecord* BodyTable::OwnerOf(const GameObject* go) const {
    for (const GameObject* g = go; g; g = g->parent())
        if (BodyRecord* rec = On(g)) return rec;
    return nullptr;
}

}  // namespace tt
