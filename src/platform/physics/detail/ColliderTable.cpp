/*
 * Keeps the engine fixtures of every registered collider in line with its component. For each
 * active collider, Sync settles which body it belongs to, builds its outline in that body's frame,
 * and compares it with the last one. A changed outline or trigger flag rebuilds the fixtures;
 * otherwise only surface and layer are updated. BodyTable::Sync has to run first, because OwnerOf
 * finds only bodies that already exist. Clearing a record's outline is how the other methods here
 * force a rebuild.
 */
#include "platform/physics/detail/ColliderTable.h"

#include <algorithm>
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "platform/physics/detail/BodyTable.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/detail/FixtureQuery.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/ShapeGeometry.h"
#include "platform/core/World.h"

namespace tt {
namespace {

Affine LocalTrs(const GameObject& g) {
    Vec3 s = g.localScale();
    return Affine::Translate(g.localPosition().xy()) * Affine::Rotate(g.localRotation()) * Affine::Scale({s.x, s.y});
}

// Fills only the shape that matches the piece; the caller must pick the same one by testing
// piece.circle.
void MakeShape(const ShapePiece& piece, b2CircleShape& circle, b2PolygonShape& polygon) {
    if (piece.circle) {
        circle.m_p = {piece.center.x, piece.center.y};
        circle.m_radius = piece.radius;
        return;
    }
    b2Vec2 points[ShapePiece::kMaxPoints];
    for (int i = 0; i < piece.count; ++i) points[i] = {piece.points[i].x, piece.points[i].y};
    polygon.Set(points, piece.count);
}

}  // namespace

void ColliderTable::Register(const Collider2D* collider) {
    ComponentKey key = ComponentKey::Of(collider);
    auto& slot = records_[key];
    if (slot) return;
    // Allocated on its own so its address stays fixed, because fixtures keep that address in their
    // user data.
    slot = std::make_unique<ColliderRecord>();
    slot->key = key;
    slot->sequence = ++nextSequence_;
}

Affine ColliderTable::RelativeTo(const GameObject& collider, const GameObject& bodyObject) {
    // Built from local transforms rather than by inverting world ones, so an unchanged
    // hierarchy gives bit-identical shapes and no needless rebuilds.
    Affine m;
    for (const GameObject* g = &collider; g && g != &bodyObject; g = g->parent()) m = LocalTrs(*g) * m;
    // An engine body has a position and rotation but no scale, so the body object's scale goes
    // into the shape. A child at local x = 3 under a body object scaled by 2 lands at x = 6.
    Vec3 s = bodyObject.lossyScale();
    return Affine::Scale({s.x, s.y}) * m;
}

void ColliderTable::Sync(b2World& world, const BodyTable& bodies) {
    for (auto it = records_.begin(); it != records_.end();) {
        auto* collider = it->second->key.As<Collider2D>();
        if (!collider) {
            // Has to precede the erase, since live fixtures still point at the record.
            Release(world, *it->second);
            it = records_.erase(it);
            continue;
        }
        SyncOne(world, bodies, *it->second, *collider);
        ++it;
    }
}

void ColliderTable::SyncOne(b2World& world, const BodyTable& bodies, ColliderRecord& rec, const Collider2D& c) {
    const GameObject& go = *c.gameObject();
    if (!c.IsActiveAndEnabled() || go.IsDestroyRequested()) {
        Release(world, rec);
        return;
    }
    // May release the record and clear its outline, in which case the comparison below sees a
    // difference and builds fixtures on the new body.
    Place(world, rec, bodies.OwnerOf(&go), go);
    const GameObject* bodyObject = rec.owner ? ResolveObject(rec.owner->key.object) : &go;
    scratch_.clear();
    c.BuildPieces(scratch_);
    ShapeGeometry::Transform(RelativeTo(go, *bodyObject), scratch_);
    PhysicsMaterial2D material = MaterialOf(c, rec.owner);
    int layer = PhysicsLayers::Clamp(go.layer);
    if (scratch_ != rec.outline || c.isTrigger != rec.isTrigger) {
        // Saved before Clean alters scratch_. Comparing against cleaned pieces would report a
        // change at every sync for an outline that cleaning alters, for example one with a
        // collinear corner.
        rec.outline = scratch_;
        ShapeGeometry::Clean(scratch_);
        rec.pieces = scratch_;
        Build(world, rec, c.isTrigger, material, layer);
    } else {
        UpdateSurface(rec, material, layer);
    }
}

void ColliderTable::Place(b2World& world, ColliderRecord& rec, BodyRecord* owner, const GameObject& go) {
    // The second test covers a collider with no owner before or after that still lacks its own
    // static body, as on its first sync or after ForgetEngine.
    if (owner != rec.owner || (!owner && !rec.ownBody)) {
        Release(world, rec);
        Attach(world, rec, owner, go);
    } else if (!owner && go.TransformVersion() != rec.ownBodyVersion) {
        b2Transform pose = BodyTable::PoseOf(go);
        rec.ownBody->SetTransform(pose.p, pose.q.GetAngle());
        rec.ownBodyVersion = go.TransformVersion();
        FixtureQuery::WakeAround(world, *rec.ownBody);
    }
}

// The collider's own material wins, then its body's, then the default one.
PhysicsMaterial2D ColliderTable::MaterialOf(const Collider2D& c, const BodyRecord* owner) {
    if (c.sharedMaterial) return *c.sharedMaterial;
    auto* rb = owner ? owner->key.As<Rigidbody2D>() : nullptr;
    return rb && rb->sharedMaterial ? *rb->sharedMaterial : PhysicsMaterial2D{};
}

void ColliderTable::Attach(b2World& world, ColliderRecord& rec, BodyRecord* owner, const GameObject& go) {
    if (owner) {
        rec.owner = owner;
        owner->colliders.push_back(&rec);
        return;
    }
    b2Transform pose = BodyTable::PoseOf(go);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = pose.p;
    def.angle = pose.q.GetAngle();
    rec.ownBody = world.CreateBody(&def);
    rec.ownBodyVersion = go.TransformVersion();
}

void ColliderTable::Build(b2World& world, ColliderRecord& rec, bool isTrigger, const PhysicsMaterial2D& material,
                          int layer) {
    DestroyFixtures(rec);
    rec.isTrigger = isTrigger;
    rec.material = material;
    rec.layer = layer;
    b2Body* body = rec.Body();
    // When cleaning dropped every piece this loop adds nothing, and the collider stays attached
    // without fixtures.
    for (const ShapePiece& piece : rec.pieces) {
        b2CircleShape circle;
        b2PolygonShape polygon;
        MakeShape(piece, circle, polygon);
        b2FixtureDef def;
        def.shape = piece.circle ? static_cast<b2Shape*>(&circle) : &polygon;
        // Triggers add no mass, so a sensor on a child does not shift its body's balance.
        def.density = isTrigger ? 0.f : 1.f;
        def.friction = material.friction;
        def.restitution = material.bounciness;
        def.isSensor = isTrigger;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&rec);
        rec.fixtures.push_back(body->CreateFixture(&def));
    }
    // Creating a fixture with density makes the engine recompute the body's mass from area, so the
    // component's mass must be applied again.
    if (rec.owner) rec.owner->massDirty = true;
    FixtureQuery::WakeAround(world, *body);
}

void ColliderTable::UpdateSurface(ColliderRecord& rec, const PhysicsMaterial2D& material, int layer) {
    if (material != rec.material) {
        rec.material = material;
        for (b2Fixture* f : rec.fixtures) {
            f->SetFriction(material.friction);
            f->SetRestitution(material.bounciness);
        }
    }
    if (layer != rec.layer) {
        rec.layer = layer;
        // Makes the engine decide again which pairs may collide; existing contacts would otherwise
        // keep the answer given for the old layer.
        for (b2Fixture* f : rec.fixtures) f->Refilter();
    }
}

void ColliderTable::DestroyFixtures(ColliderRecord& rec) {
    b2Body* body = rec.Body();
    if (rec.fixtures.empty()) return;
    for (b2Fixture* f : rec.fixtures) body->DestroyFixture(f);
    if (rec.owner) rec.owner->massDirty = true;
    rec.fixtures.clear();
}

// Fixtures go first because Body() finds their body through owner or ownBody, both reset below.
// Calling this on a record already released does nothing.
void ColliderTable::Release(b2World& world, ColliderRecord& rec) {
    DestroyFixtures(rec);
    if (rec.owner) {
        auto& list = rec.owner->colliders;
        list.erase(std::remove(list.begin(), list.end(), &rec), list.end());
        rec.owner = nullptr;
    }
    if (rec.ownBody) world.DestroyBody(rec.ownBody);
    rec.ownBody = nullptr;
    rec.outline.clear();
    rec.pieces.clear();
}

// Drops pointers without destroying fixtures, for a body whose destruction takes them along.
// Calling Release here would erase from the very list being looped over. With no owner and an
// empty outline, each collider is placed and built afresh at its next sync.
void ColliderTable::DetachBody(BodyRecord& body) {
    for (ColliderRecord* rec : body.colliders) {
        rec->fixtures.clear();
        rec->outline.clear();
        rec->pieces.clear();
        rec->owner = nullptr;
    }
    body.colliders.clear();
}

// Rechecks collision filtering on all fixtures without rebuilding any, unlike UpdateSurface, which
// does so only for a record whose layer changed.
void ColliderTable::Refilter() {
    for (auto& [key, rec] : records_)
        for (b2Fixture* f : rec->fixtures) f->Refilter();
}

// Nothing is destroyed, as the world took its bodies and fixtures with it. The body records'
// collider lists are not touched here; BodyTable::ForgetEngine empties them, so the two calls
// belong together, or the next Attach would add duplicates.
void ColliderTable::ForgetEngine() {
    for (auto& [key, rec] : records_) {
        rec->owner = nullptr;
        rec->ownBody = nullptr;
        rec->fixtures.clear();
        rec->outline.clear();
        rec->pieces.clear();
    }
}

}  // namespace tt
