#pragma once
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/detail/BodyRecord.h"

class b2World;
struct b2Transform;

namespace tt {

class GameObject;

// The engine bodies of every Rigidbody2D, kept in step with their components: created when a
// body appears, updated when its fields or its object's transform change, removed with it.
class BodyTable {
public:
    using GoneFn = std::function<void(BodyRecord&)>;

    void Register(const Rigidbody2D* body);
    // Brings every body up to date; `gone` hears of a body just before it is destroyed. When
    // `step` is above zero the next step follows, so forces and moves are handed over.
    void Sync(b2World& world, float step, const GoneFn& gone);
    void ApplyMasses();
    // After a step: moved bodies write their pose back to their objects, parents first.
    void AfterStep();
    void ForgetEngine();  // the engine world is gone; bodies are rebuilt at the next sync

    BodyRecord* Find(ComponentKey key) const;
    BodyRecord* On(const GameObject* go) const;       // the body on this object
    BodyRecord* OwnerOf(const GameObject* go) const;  // the nearest body on it or above it
    static b2Transform PoseOf(const GameObject& go);

private:
    void Create(b2World& world, BodyRecord& rec, Rigidbody2D& rb, GameObject& go);
    void Teleport(BodyRecord& rec, GameObject& go);
    void ApplySettings(BodyRecord& rec, const Rigidbody2D& rb, const GameObject& go);
    void HandOver(BodyRecord& rec, Rigidbody2D& rb, float step);
    void Remove(b2World& world, std::map<ComponentKey, std::unique_ptr<BodyRecord>>::iterator it, const GoneFn& gone);
    void ReadBack(BodyRecord& rec);
    bool Moved(const BodyRecord& rec) const;
    static BodyRecord::Settings Wanted(const Rigidbody2D& rb, const GameObject& go);

    std::map<ComponentKey, std::unique_ptr<BodyRecord>> records_;
    std::unordered_map<ObjectId, BodyRecord*> byObject_;
    std::vector<std::pair<int, BodyRecord*>> moved_;  // scratch for AfterStep
};

}  // namespace tt
