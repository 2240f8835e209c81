/*
 * Holds the data of a scene node and the templates that search its components by type. The
 * searches use dynamic_cast, so T may be a base class, and they pass over empty slots and
 * components marked for destruction. Searches through parents and children repeat the
 * single-object search on objects resolved from ids. The world pointer, the id and the lifecycle
 * flags have no setter here; the World fills them in as a friend.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Affine.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectId.h"
#include "platform/math/Vec3.h"

namespace tt {

class World;

// A node of the scene: name, tag, active flag, transform and components.
// Rotation is Euler degrees; only z turns sprites, x/y are kept for the few places that
// read them. World position z is the depth (parent z plus local z).
class GameObject {
public:
    std::string name;
    std::string tag;
    int layer = 0;  // physics layer index, 0..31

    ObjectId Id() const { return id_; }
    World& world() const { return *world_; }

    // --- activation
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsTemplate() const { return template_; }
    bool IsDestroyRequested() const { return destroyRequested_; }

    // --- transform
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e);
    float localRotation() const { return localEuler_.z; }
    void SetLocalRotation(float degreesZ);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 position() const;  // world
    void SetPosition(Vec3 world);
    float rotation() const;  // world z degrees
    void SetRotation(float worldDegreesZ);
    Vec3 eulerAngles() const;
    Vec3 lossyScale() const;
    Affine LocalToWorld() const;  // 2D part
    // Rebuilds the whole matrix chain on each call; for many points, keep one LocalToWorld()
    // result.
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }
    uint64_t TransformVersion() const;  // changes whenever this or an ancestor moves

    // --- hierarchy
    GameObject* parent() const;
    // With worldPositionStays false the local values are kept, so the object takes its place
    // relative to the new parent.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    // Counts stored ids, even ones that no longer resolve, so Children() may return fewer.
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int i) const;
    std::vector<GameObject*> Children() const;
    // Child by name, or a path of names separated by '/'.
    GameObject* FindChild(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsDescendantOf(const GameObject* ancestor) const;
    std::string Path() const;

    // --- components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        // The owner is set in Attach, so T's constructor runs before the component knows its
        // object. The returned pointer is borrowed; components_ keeps ownership.
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        // The first match in slot order wins.
        for (auto& c : components_)
            if (c && !c->destroyRequested_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (c && !c->destroyRequested_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object is skipped, but the walk still goes on to its children, each tested
        // by its own flag.
        if (includeInactive || activeInHierarchy_)
            if (T* t = GetComponent<T>()) return t;
        for (auto* child : Children())
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        // The search begins with this object itself and ignores activity.
        for (const GameObject* g = this; g; g = g->parent())
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    // Unlike GetComponent, this also returns a component marked for destruction; an index out of
    // range gives null.
    Component* ComponentAt(int index) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    bool CompareTag(const std::string& t) const { return tag == t; }
    bool dontDestroyOnLoad = false;  // survives scene loads (set through World::DontDestroyOnLoad)

private:
    friend class World;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        // An inactive object ends the walk for its whole branch.
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (auto* child : Children()) child->template CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> c);
    void Touch();

    // Not owned. Setters and tree walks use it unchecked, so it must be set before they are
    // called.
    World* world_ = nullptr;
    ObjectId id_;
    ObjectId parent_;
    // The order here is the sibling order. It must agree with each child's parent_, so SetParent
    // changes both ends.
    std::vector<ObjectId> children_;
    // A component's index_ is its position here, and a ComponentKey relies on it: erasing or
    // reordering slots would make keys name the wrong component.
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_{1, 1, 1};
    // Records changes to this object's own transform only; ancestors' changes are looked up when
    // asked for.
    uint64_t localVersion_ = 0;
    bool activeSelf_ = true;
    // Starts false although activeSelf_ starts true, so a new object reads as inactive until the
    // World updates it.
    bool activeInHierarchy_ = false;
    bool template_ = false;
    bool destroyRequested_ = false;
    bool created_ = false;  // its components have been through Awake
    uint64_t order_ = 0;    // creation order, for stable update order
};

}  // namespace tt
