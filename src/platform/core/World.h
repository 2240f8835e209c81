#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/ComponentKey.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tt {

// Owns every scene object and runs the object half of the frame: starts, updates and
// deferred destroys. One world exists at a time (World::Current()).
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // --- creation
    GameObject* Create(const std::string& name, GameObject* parent = nullptr);
    // A stored object that is never awake or updated; it is only copied.
    GameObject* CreateTemplate(const std::string& name);
    // Deep copy of `source` and its hierarchy with the components' current field values.
    GameObject* Instantiate(const GameObject* source, Vec3 position, float rotationZ = 0,
                            GameObject* parent = nullptr);
    GameObject* Instantiate(const GameObject* source, GameObject* parent = nullptr);  // keeps local values

    // --- destruction (deferred to the end of the frame)
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);

    // --- lookup
    GameObject* Get(ObjectId id) const;  // live (not yet destroyed) objects
    // Active objects only, by name or by a path from the root ("Canvas/PlayButton").
    GameObject* Find(const std::string& nameOrPath) const;
    // Also inactive objects (automation, builders); templates are never found.
    GameObject* FindAny(const std::string& nameOrPath) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    std::vector<GameObject*> Roots() const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (!c->destroyRequested_)
                if (auto* t = dynamic_cast<T*>(c))
                    if (includeInactive || c->IsActiveAndEnabled()) out.push_back(t);
        return out;
    }
    template <class T>
    T* FindObjectOfType() const {
        auto all = FindObjectsOfType<T>();
        return all.empty() ? nullptr : all.front();
    }
    size_t ObjectCount() const { return liveCount_; }

    // --- frame phases
    void RunStarts();
    void RunUpdates();
    void FlushDestroys();
    // Destroys every object that does not survive scene loads, immediately.
    void ClearScene();

    // While a scene is being built, Awake waits until the builder has wired everything.
    void BeginBuild();
    void EndBuild();
    bool IsBuilding() const { return building_ > 0; }

    // Internal, used by GameObject.
    void OnAttached(GameObject* go, Component* c);
    void OnActiveChanged(GameObject* go);
    void OnParentChanged(GameObject* go);
    uint64_t NextVersion() { return ++versionCounter_; }

private:
    struct Slot {
        std::unique_ptr<GameObject> object;
        uint32_t generation = 1;
    };
    GameObject* Allocate(const std::string& name);
    void Free(GameObject* go);
    void RefreshActive(GameObject* go, bool parentActive, std::vector<GameObject*>& changed);
    void Awaken(GameObject* go);
    void AwakeComponent(Component* c);
    void EnableComponents(GameObject* go);
    void DisableComponents(GameObject* go);
    void MarkDestroy(GameObject* go);
    void DestroyNow(GameObject* go);
    using CopyPair = std::pair<const GameObject*, GameObject*>;
    GameObject* CopyTree(const GameObject* source, GameObject* parent,
                         std::unordered_map<ObjectId, ObjectId>& map, std::vector<CopyPair>& made);
    void CloneComponents(const std::vector<CopyPair>& made);
    GameObject* CopyHierarchy(const GameObject* source, GameObject* parent, std::vector<GameObject*>& made);
    void WakeCopies(const std::vector<GameObject*>& made);
    GameObject* FindIn(const std::string& nameOrPath, bool includeInactive) const;
    void Compact();

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<ObjectId> roots_;
    std::vector<Component*> components_;  // every attached component in attach order
    // Queues that outlive the call that fills them hold ids, never pointers: whatever is
    // destroyed meanwhile (a scene load, a destroy handler) simply no longer resolves.
    std::vector<ComponentKey> pendingStart_;
    std::vector<ObjectId> pendingAwake_;  // objects created while building
    std::vector<ObjectId> pendingDestroy_;
    std::vector<ComponentKey> pendingComponentDestroy_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;        // freed this frame
    std::vector<std::unique_ptr<Component>> graveyardComponents_;
    size_t liveCount_ = 0;
    uint64_t versionCounter_ = 0;
    uint64_t orderCounter_ = 0;
    int building_ = 0;
    bool componentsDirty_ = false;
};

}  // namespace tt
