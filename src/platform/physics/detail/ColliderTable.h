#pragma once
#include <map>
#include <memory>
#include <vector>

#include "platform/math/Affine.h"
#include "platform/physics/detail/ColliderRecord.h"

class b2World;

namespace tt {

class BodyTable;
class Collider2D;
class GameObject;

// The engine fixtures of every Collider2D, rebuilt when the collider's shape or its object's
// scale changes, moved to another body when its Rigidbody2D changes, and removed when it is
// switched off or destroyed.
class ColliderTable {
public:
    void Register(const Collider2D* collider);
    void Sync(b2World& world, const BodyTable& bodies);
    void DetachBody(BodyRecord& body);  // the body and the fixtures on it are about to go
    void Refilter();                    // the layer collision table changed
    void ForgetEngine();

    // Maps the collider's object space into the frame of the body on `bodyObject`.
    static Affine RelativeTo(const GameObject& collider, const GameObject& bodyObject);

private:
    void SyncOne(b2World& world, const BodyTable& bodies, ColliderRecord& rec, const Collider2D& c);
    // Puts the collider on `owner` (or on a static body of its own), following its object.
    void Place(b2World& world, ColliderRecord& rec, BodyRecord* owner, const GameObject& go);
    void Attach(b2World& world, ColliderRecord& rec, BodyRecord* owner, const GameObject& go);
    void Release(b2World& world, ColliderRecord& rec);
    void DestroyFixtures(ColliderRecord& rec);
    void Build(b2World& world, ColliderRecord& rec, bool isTrigger, const PhysicsMaterial2D& material, int layer);
    void UpdateSurface(ColliderRecord& rec, const PhysicsMaterial2D& material, int layer);
    static PhysicsMaterial2D MaterialOf(const Collider2D& c, const BodyRecord* owner);

    std::map<ComponentKey, std::unique_ptr<ColliderRecord>> records_;
    std::vector<ShapePiece> scratch_;
    uint64_t nextSequence_ = 0;
};

}  // namespace tt
