/*
 * Keeps engine joints in step with the bodies that exist now. Sync drops records of dead
 * components, destroys joints whose bodies changed, refreshes the valid ones and creates the
 * missing ones. DropBody must run before a body is destroyed, because the engine deletes attached
 * joints with it and rec.joint would dangle.
 */
#include "platform/physics/detail/JointTable.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "platform/physics/detail/BodyTable.h"
#include "platform/physics/Joint2D.h"

namespace tt {

void JointTable::Register(const Joint2D* joint) {
    ComponentKey key = ComponentKey::Of(joint);
    auto& slot = records_[key];
    if (slot) return;
    slot = std::make_unique<JointRecord>();
    slot->key = key;
}

b2Body* JointTable::Ground(b2World& world) {
    if (!ground_) {
        b2BodyDef def;
        // A default definition gives a static body at the origin; all unconnected joints share it.
        ground_ = world.CreateBody(&def);
    }
    return ground_;
}

b2Body* JointTable::OtherBody(b2World& world, const BodyTable& bodies, const Joint2D& joint) {
    // The id is tested rather than the pointer, because a null pointer cannot tell never connected
    // from connected to something now gone.
    if (joint.connectedBody.Id().IsNone()) return Ground(world);
    // A connected body that was set but is gone takes the joint with it.
    Rigidbody2D* connected = joint.connectedBody.get();
    BodyRecord* rec = connected ? bodies.Find(ComponentKey::Of(connected)) : nullptr;
    return rec ? rec->body : nullptr;
}

void JointTable::Sync(b2World& world, const BodyTable& bodies) {
    for (auto it = records_.begin(); it != records_.end();) {
        JointRecord& rec = *it->second;
        auto* joint = rec.key.As<Joint2D>();
        if (!joint) {
            Destroy(world, rec);
            it = records_.erase(it);
            continue;
        }
        ++it;
        BodyRecord* selfRec = joint->IsActiveAndEnabled() ? bodies.On(joint->gameObject()) : nullptr;
        b2Body* self = selfRec ? selfRec->body : nullptr;
        b2Body* other = self ? OtherBody(world, bodies, *joint) : nullptr;
        // A disabled joint has null for both bodies here, so its engine joint mismatches and is
        // destroyed.
        if (rec.joint && (rec.self != self || rec.other != other)) Destroy(world, rec);
        if (!self || !other || self == other) continue;
        if (rec.joint) {
            joint->Refresh(*rec.joint);
            continue;
        }
        rec.joint = joint->Create(world, *self, *other);
        rec.self = self;
        rec.other = other;
    }
}

void JointTable::Destroy(b2World& world, JointRecord& rec) {
    if (rec.joint) world.DestroyJoint(rec.joint);
    rec.joint = nullptr;
    rec.self = rec.other = nullptr;
}

void JointTable::DropBody(b2World& world, const b2Body* body) {
    for (auto& [key, rec] : records_)
        if (rec->joint && (rec->self == body || rec->other == body)) Destroy(world, *rec);
}

void JointTable::ForgetEngine() {
    // Pointers are dropped without DestroyJoint. The records stay, so the next Sync builds the
    // joints anew.
    for (auto& [key, rec] : records_) rec->joint = nullptr, rec->self = rec->other = nullptr;
    ground_ = nullptr;
}

}  // namespace tt
