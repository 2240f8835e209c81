/*
 * Stores objects in numbered slots and hands out ids made of slot index and generation, so an id
 * stops resolving once its object is freed, even if the slot is reused. Awake queues a component
 * for RunStarts, and RunUpdates skips it until it has started. Destroy only marks and queues;
 * FlushDestroys runs the handlers, then Compact releases the memory. Between BeginBuild and
 * EndBuild, new objects are queued and their Awake and OnEnable calls held back. Callbacks can
 * create or destroy objects, so several loops here walk by index or resolve ids afresh.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace tt {
namespace {
World* g_current = nullptr;
}

// With no current world every id reads as null, so a handle may outlive the world it came from.
GameObject* ResolveObject(ObjectId id) { return g_current ? g_current->Get(id) : nullptr; }

Component* ResolveComponent(ObjectId id, int index) {
    GameObject* go = ResolveObject(id);
    return go ? go->ComponentAt(index) : nullptr;
}

ObjectId IdOf(const GameObject* object) { return object ? object->Id() : ObjectId{}; }

// A null component gives the none id and index -1, the same values a default Ref holds.
ObjectId IdOf(const Component* component, int* index) {
    *index = component ? component->Index() : -1;
    return component ? component->ObjectIdOf() : ObjectId{};
}

World::World() { g_current = this; }

World::~World() {
    // Walks a copy, since DestroyNow removes each root from roots_. The world stays current until
    // the end so that handles still resolve inside the handlers.
    for (ObjectId id : std::vector<ObjectId>(roots_))
        if (GameObject* go = Get(id)) {
            MarkDestroy(go);
            DestroyNow(go);
        }
    Compact();
    // A newer world may have become current in the meantime; its pointer is left alone.
    if (g_current == this) g_current = nullptr;
}

World& World::Current() { return *g_current; }
bool World::HasCurrent() { return g_current != nullptr; }

GameObject* World::Get(ObjectId id) const {
    if (id.IsNone() || id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    // If slot 3 had generation 1 and was freed, its generation is now 2, so an old id {3, 1} gives
    // null rather than the slot's next object.
    return s.generation == id.generation ? s.object.get() : nullptr;
}

GameObject* World::Allocate(const std::string& name) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.object = std::make_unique<GameObject>();
    GameObject* go = s.object.get();
    go->world_ = this;
    // Free has already raised the generation of a reused slot, so this id differs from the one its
    // last occupant had.
    go->id_ = {index, s.generation};
    go->name = name;
    go->order_ = ++orderCounter_;
    ++liveCount_;
    return go;
}

GameObject* World::Create(const std::string& name, GameObject* parent) {
    GameObject* go = Allocate(name);
    if (parent) {
        go->parent_ = parent->id_;
        parent->children_.push_back(go->id_);
        go->template_ = parent->template_;
    } else {
        roots_.push_back(go->id_);
    }
    // A root has no parent to ask, so it counts as having an active one unless it is a template.
    bool parentActive = parent ? parent->activeInHierarchy_ : !go->template_;
    go->activeInHierarchy_ = parentActive && go->activeSelf_;
    if (building_ > 0) pendingAwake_.push_back(go->id_);
    return go;
}

GameObject* World::CreateTemplate(const std::string& name) {
    GameObject* go = Allocate(name);
    go->template_ = true;
    go->activeInHierarchy_ = false;
    roots_.push_back(go->id_);
    return go;
}

void World::OnAttached(GameObject* go, Component* c) {
    components_.push_back(c);
    if (go->template_ || building_ > 0 || !go->activeInHierarchy_) return;
    // Added at run time to a live object: created now, started before its next update.
    AwakeComponent(c);
    // Checked again after Awake, which may have disabled the component or its object, or toggled
    // the object and so already triggered OnEnable.
    if (go->activeInHierarchy_ && c->enabled && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        c->OnEnable();
    }
}

// The flag is set before the call so a nested wake cannot run Awake twice. Queuing before the call
// means this component comes ahead of any that its Awake adds, so it starts first.
void World::AwakeComponent(Component* c) {
    if (c->awoken_) return;
    c->awoken_ = true;
    pendingStart_.push_back(ComponentKey::Of(c));
    c->Awake();
}

void World::Awaken(GameObject* go) {
    // Awake may add components or objects, so walk by index.
    go->created_ = true;
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (c && !c->destroyRequested_) AwakeComponent(c);
        if (!go->activeInHierarchy_) return;  // an Awake switched it off
    }
}

// enabledCalled_ pairs each OnEnable with one OnDisable. The active state is read again for each
// component because an earlier OnEnable may switch the object off.
void World::EnableComponents(GameObject* go) {
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (c && c->awoken_ && c->enabled && !c->enabledCalled_ && go->activeInHierarchy_) {
            c->enabledCalled_ = true;
            c->OnEnable();
        }
    }
}

void World::DisableComponents(GameObject* go) {
    for (auto& c : go->components_)
        if (c && c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
}

// Updates the flags of the whole subtree before any callback runs, so handlers see a consistent
// state. Objects whose state flipped are listed parent first; one that is itself switched off
// stays inactive when its parent becomes active and is not listed.
void World::RefreshActive(GameObject* go, bool parentActive, std::vector<GameObject*>& changed) {
    bool now = parentActive && go->activeSelf_ && !go->template_;
    if (now != go->activeInHierarchy_) {
        go->activeInHierarchy_ = now;
        changed.push_back(go);
    }
    for (ObjectId id : go->children_)
        if (GameObject* c = Get(id)) RefreshActive(c, now, changed);
}

void World::OnActiveChanged(GameObject* go) {
    GameObject* p = go->parent();
    bool parentActive = p ? p->activeInHierarchy_ : !go->template_;
    std::vector<GameObject*> changed;
    RefreshActive(go, parentActive, changed);
    if (building_ > 0) return;  // EndBuild delivers the lifecycle
    for (GameObject* g : changed) {
        // Reads the current flag, not the one recorded earlier, since a handler for a previous
        // object may have switched this one again.
        if (g->activeInHierarchy_) {
            if (!g->created_) Awaken(g);
            EnableComponents(g);
        } else {
            DisableComponents(g);
        }
    }
}

void World::OnParentChanged(GameObject* go) {
    // Removed before being added, so a root is never listed twice; an object that stays a root
    // moves to the end.
    roots_.erase(std::remove(roots_.begin(), roots_.end(), go->id_), roots_.end());
    if (go->parent_.IsNone()) roots_.push_back(go->id_);
    OnActiveChanged(go);
}

void World::BeginBuild() { ++building_; }

void World::EndBuild() {
    // Builds can nest; only the outermost end delivers the callbacks.
    if (--building_ > 0) return;
    // The queue is taken over first. With building_ back at zero, objects created by an Awake wake
    // at once instead of joining this list.
    auto made = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (ObjectId id : made) {
        GameObject* go = Get(id);
        if (go && go->activeInHierarchy_ && !go->created_) Awaken(go);
    }
    // A second pass, so the queued objects have had their turn to wake before this loop sends
    // OnEnable. Inactive ones are skipped and wake when they are first activated.
    for (ObjectId id : made)
        if (GameObject* go = Get(id); go && go->activeInHierarchy_) EnableComponents(go);
}

// Copies the objects without their components and records which copy stands for which source. The
// template flag is not carried over, which is how copying a template yields a live object.
GameObject* World::CopyTree(const GameObject* source, GameObject* parent,
                            std::unordered_map<ObjectId, ObjectId>& map, std::vector<CopyPair>& made) {
    GameObject* go = Allocate(source->name);
    go->tag = source->tag;
    go->layer = source->layer;
    go->activeSelf_ = source->activeSelf_;
    go->localPosition_ = source->localPosition_;
    go->localEuler_ = source->localEuler_;
    go->localScale_ = source->localScale_;
    if (parent) {
        go->parent_ = parent->id_;
        parent->children_.push_back(go->id_);
    } else {
        roots_.push_back(go->id_);
    }
    map[source->id_] = go->id_;
    made.push_back({source, go});
    for (GameObject* child : source->Children()) CopyTree(child, go, map, made);
    return go;
}

void World::CloneComponents(const std::vector<CopyPair>& made) {
    for (auto& [src, dst] : made)
        for (auto& c : src->components_) {
            // A destroyed component leaves a null slot. With source slots A, null, B, the copy
            // also gets three, so a handle with index 2 still reaches B.
            std::unique_ptr<Component> copy = c && !c->destroyRequested_ ? c->Clone() : nullptr;
            if (copy) {
                copy->owner_ = dst->id_;
                copy->index_ = static_cast<int>(dst->components_.size());
                components_.push_back(copy.get());
            }
            // Keep the slot even when empty, so component indices match the source's.
            dst->components_.push_back(std::move(copy));
        }
}

void World::WakeCopies(const std::vector<GameObject*>& made) {
    // During a build, copies wait for EndBuild like any other new object.
    if (building_ > 0) {
        for (GameObject* go : made) pendingAwake_.push_back(go->id_);
        return;
    }
    for (GameObject* go : made)
        if (Get(go->id_) && go->activeInHierarchy_ && !go->created_) Awaken(go);
    for (GameObject* go : made)
        if (Get(go->id_) && go->activeInHierarchy_) EnableComponents(go);
}

GameObject* World::CopyHierarchy(const GameObject* source, GameObject* parent, std::vector<GameObject*>& made) {
    std::unordered_map<ObjectId, ObjectId> map;
    std::vector<CopyPair> pairs;
    GameObject* root = CopyTree(source, parent, map, pairs);
    {
        // Every object exists before components are cloned, so handles into the hierarchy remap.
        RefRemap remap(&map);
        CloneComponents(pairs);
    }
    std::vector<GameObject*> changed;
    GameObject* p = root->parent();
    // The list of changes is dropped on purpose: this only sets the flags, and WakeCopies delivers
    // the callbacks once the caller has placed the copy.
    RefreshActive(root, p ? p->activeInHierarchy_ : true, changed);
    for (auto& pair : pairs) made.push_back(pair.second);
    return root;
}

GameObject* World::Instantiate(const GameObject* source, GameObject* parent) {
    if (!source) return nullptr;
    std::vector<GameObject*> made;
    GameObject* root = CopyHierarchy(source, parent, made);
    WakeCopies(made);
    return root;
}

GameObject* World::Instantiate(const GameObject* source, Vec3 position, float rotationZ, GameObject* parent) {
    if (!source) return nullptr;
    std::vector<GameObject*> made;
    GameObject* root = CopyHierarchy(source, parent, made);
    // Placed before the copy wakes, so Awake sees the final transform.
    root->SetPosition(position);
    root->SetRotation(rotationZ);
    WakeCopies(made);
    return root;
}

// Marks the whole subtree at once, so name and tag lookups stop returning it right away although
// the handlers run later.
void World::MarkDestroy(GameObject* go) {
    go->destroyRequested_ = true;
    for (ObjectId id : go->children_)
        if (GameObject* c = Get(id)) MarkDestroy(c);
}

void World::Destroy(GameObject* object) {
    // Destroying a parent marks its children, so a later Destroy on a child returns here and only
    // the parent is queued.
    if (!object || object->destroyRequested_) return;
    MarkDestroy(object);
    pendingDestroy_.push_back(object->id_);
}

void World::Destroy(Component* component) {
    if (!component || component->destroyRequested_) return;
    component->destroyRequested_ = true;
    pendingComponentDestroy_.push_back(ComponentKey::Of(component));
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // ClearScene looks only at roots, so a child has to become a root for its mark to count.
    if (object->parent()) object->SetParent(nullptr, true);
    object->dontDestroyOnLoad = true;
}

// Children go first, then this object's OnDisable and OnDestroy, the latter only for components
// that have awoken. Free comes last, so the object's id still resolves inside its own handlers.
void World::DestroyNow(GameObject* go) {
    for (GameObject* child : go->Children()) DestroyNow(child);
    DisableComponents(go);
    for (auto& c : go->components_)
        if (c && c->awoken_) c->OnDestroy();
    if (GameObject* p = go->parent()) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), go->id_), sib.end());
    } else {
        roots_.erase(std::remove(roots_.begin(), roots_.end(), go->id_), roots_.end());
    }
    Free(go);
}

void World::Free(GameObject* go) {
    Slot& s = slots_[go->id_.index];
    // Marks the components so that Compact drops their raw pointers from components_ before the
    // memory goes.
    for (auto& c : go->components_)
        if (c) c->destroyRequested_ = true;
    componentsDirty_ = true;
    // Keep the object alive until component lists are compacted, then release the slot.
    s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
    freeSlots_.push_back(go->id_.index);
    graveyard_.push_back(std::move(s.object));
    --liveCount_;
}

void World::FlushDestroys() {
    // Destroy handlers may destroy more; loop until settled.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        // Handlers may queue more destroys, so each round works on a batch moved out of the
        // member.
        auto comps = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (const ComponentKey& key : comps) {
            Component* c = key.Resolve();
            if (!c) continue;
            GameObject* go = c->gameObject();
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
            if (c->awoken_) c->OnDestroy();
            componentsDirty_ = true;
            // Leaves a null in the slot so later components keep their indices. It also keeps
            // DestroyNow from calling OnDestroy again if the owner is destroyed in the same flush.
            graveyardComponents_.push_back(std::move(go->components_[c->index_]));
        }
        auto objs = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (ObjectId id : objs)
            if (GameObject* go = Get(id)) DestroyNow(go);
    }
    Compact();
}

// Order matters: the lists read flags through raw pointers, so they are filtered while the
// graveyards still hold the memory, and only then are the graveyards emptied.
void World::Compact() {
    if (!componentsDirty_) return;
    auto dead = [](Component* c) { return c->destroyRequested_; };
    components_.erase(std::remove_if(components_.begin(), components_.end(), dead), components_.end());
    auto gone = [](const ComponentKey& k) {
        Component* c = k.Resolve();
        return !c || c->destroyRequested_;
    };
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), gone), pendingStart_.end());
    graveyard_.clear();
    graveyardComponents_.clear();
    componentsDirty_ = false;
}

void World::ClearScene() {
    // Ids are collected first because DestroyNow edits roots_. Templates are roots too, so they go
    // with the scene unless marked to survive.
    std::vector<ObjectId> doomed;
    for (ObjectId id : roots_) {
        GameObject* go = Get(id);
        if (go && !go->dontDestroyOnLoad) doomed.push_back(id);
    }
    for (ObjectId id : doomed)
        if (GameObject* go = Get(id)) {
            MarkDestroy(go);
            DestroyNow(go);
        }
    // Destroy handlers may have queued work for objects that are gone now; what they queued
    // for survivors still runs at the end of the frame.
    std::erase_if(pendingDestroy_, [this](ObjectId id) { return !Get(id); });
    std::erase_if(pendingComponentDestroy_, [](const ComponentKey& k) { return !k.Resolve(); });
    std::erase_if(pendingAwake_, [this](ObjectId id) { return !Get(id); });
    Compact();
}

void World::RunStarts() {
    // Starts may create components that must also start before their first update.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].Resolve();
        if (!c || c->destroyRequested_ || c->started_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    // A component that was inactive or disabled stays queued and gets its Start in a later pass,
    // once it is active and enabled.
    std::erase_if(pendingStart_, [](const ComponentKey& k) {
        Component* c = k.Resolve();
        return !c || c->started_;
    });
}

void World::RunUpdates() {
    size_t n = components_.size();  // components added this frame wait for the next
    for (size_t i = 0; i < n; ++i) {
        // Read by index each time, since an Update may attach components and reallocate the
        // vector. Updates run in attach order.
        Component* c = components_[i];
        if (!c->started_ || c->destroyRequested_ || !c->enabled) continue;
        GameObject* go = c->gameObject();
        if (!go || !go->activeInHierarchy_) continue;
        c->Update();
    }
}

GameObject* World::FindIn(const std::string& nameOrPath, bool includeInactive) const {
    auto usable = [&](GameObject* g) {
        return g && !g->template_ && !g->destroyRequested_ && (includeInactive || g->activeInHierarchy_);
    };
    auto slash = nameOrPath.find('/');
    if (slash != std::string::npos) {
        // "Canvas/Panel/Play" splits into the root name "Canvas" and the rest "Panel/Play". If
        // several roots share the name, each is tried until one yields a usable object.
        std::string head = nameOrPath.substr(0, slash), rest = nameOrPath.substr(slash + 1);
        for (ObjectId id : roots_) {
            GameObject* r = Get(id);
            if (!usable(r) || r->name != head) continue;
            GameObject* found = r->FindChild(rest);
            if (usable(found)) return found;
        }
        return nullptr;
    }
    // Creation order, which is the builder's order.
    GameObject* best = nullptr;
    // Slot order is not creation order once slots are reused: an object in slot 0 with order 9
    // loses to one in slot 1 with order 2.
    for (const Slot& s : slots_) {
        GameObject* g = s.object.get();
        if (usable(g) && g->name == nameOrPath && (!best || g->order_ < best->order_)) best = g;
    }
    return best;
}

GameObject* World::Find(const std::string& nameOrPath) const { return FindIn(nameOrPath, false); }
GameObject* World::FindAny(const std::string& nameOrPath) const { return FindIn(nameOrPath, true); }

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (const Slot& s : slots_) {
        GameObject* g = s.object.get();
        if (g && !g->template_ && !g->destroyRequested_ && g->activeInHierarchy_ && g->tag == tag)
            out.push_back(g);
    }
    // Sorted for the same reason, which makes FindWithTag return the oldest match.
    std::sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) { return a->order_ < b->order_; });
    return out;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

// Unlike the searches above, this does not filter, so templates, inactive roots and roots marked
// for destruction are included.
std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    for (ObjectId id : roots_)
        if (GameObject* g = Get(id)) out.push_back(g);
    return out;
}

}  // namespace tt
