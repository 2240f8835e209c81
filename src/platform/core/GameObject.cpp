/*
 * Implements a scene node whose parent and children are ids, so each step up or down the tree goes
 * through World::Get. Only local position, angles and scale are stored; world values are worked
 * out on each call by recursing to the root, and the world setters convert back to local ones.
 * Transform setters take a new version number from the World, which TransformVersion combines with
 * those of the ancestors. Changes of activity, parent and components are reported to the World.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/World.h"

namespace tt {

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->OnActiveChanged(this);
}

void GameObject::Touch() { localVersion_ = world_->NextVersion(); }

void GameObject::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Touch();
}
void GameObject::SetLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    Touch();
}
void GameObject::SetLocalRotation(float degreesZ) {
    localEuler_.z = degreesZ;
    Touch();
}
void GameObject::SetLocalScale(Vec3 s) {
    localScale_ = s;
    Touch();
}

Affine GameObject::LocalToWorld() const {
    // A local point is scaled first, then rotated, then moved; the parent's matrix applies after
    // all three.
    Affine local = Affine::Translate(localPosition_.xy()) * Affine::Rotate(localEuler_.z) *
                   Affine::Scale({localScale_.x, localScale_.y});
    GameObject* p = parent();
    return p ? p->LocalToWorld() * local : local;
}

Vec3 GameObject::position() const {
    GameObject* p = parent();
    if (!p) return localPosition_;
    Vec2 xy = p->LocalToWorld().Apply(localPosition_.xy());
    // Depth is kept outside the 2D matrix: under a parent at z 2 with z scale 3, local z 1 gives
    // world z 5.
    return {xy.x, xy.y, p->position().z + localPosition_.z * p->lossyScale().z};
}

void GameObject::SetPosition(Vec3 world) {
    GameObject* p = parent();
    if (!p) {
        SetLocalPosition(world);
        return;
    }
    Vec2 xy = p->LocalToWorld().Inverse().Apply(world.xy());
    float sz = p->lossyScale().z;
    // A parent z scale of 0 puts every local depth at the same world depth, so 0 is stored instead
    // of dividing by it.
    SetLocalPosition({xy.x, xy.y, sz != 0 ? (world.z - p->position().z) / sz : 0.f});
}

float GameObject::rotation() const {
    GameObject* p = parent();
    return localEuler_.z + (p ? p->rotation() : 0.f);
}

void GameObject::SetRotation(float worldDegreesZ) {
    GameObject* p = parent();
    // Angles add up along the chain: a world target of 90 under a parent at 30 stores 60.
    SetLocalRotation(worldDegreesZ - (p ? p->rotation() : 0.f));
}

Vec3 GameObject::eulerAngles() const {
    GameObject* p = parent();
    return p ? p->eulerAngles() + localEuler_ : localEuler_;
}

Vec3 GameObject::lossyScale() const {
    GameObject* p = parent();
    if (!p) return localScale_;
    Vec3 ps = p->lossyScale();
    return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

uint64_t GameObject::TransformVersion() const {
    GameObject* p = parent();
    // Moving an ancestor does not touch its descendants; they notice through this maximum. With
    // own version 5 and parent version 9 the result is 9.
    return p ? std::max(localVersion_, p->TransformVersion()) : localVersion_;
}

GameObject* GameObject::parent() const { return world_->Get(parent_); }

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    // A cycle would make the recursive walks up the tree endless, so such a request leaves
    // everything as it was.
    if (newParent == this || (newParent && newParent->IsDescendantOf(this))) return;
    // These must be read while the old parent is still linked.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    if (GameObject* old = parent()) {
        auto& sib = old->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), id_), sib.end());
    }
    parent_ = newParent ? newParent->id_ : ObjectId{};
    if (newParent) newParent->children_.push_back(id_);
    world_->OnParentChanged(this);
    // Runs after relinking because the setters convert through the new parent: world scale 6 under
    // a parent scale of 3 becomes local 2.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = newParent ? newParent->lossyScale() : Vec3::One();
        auto div = [](float a, float b) { return b != 0 ? a / b : 0.f; };
        SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    // When the world position is not kept, no setter has run, and this alone marks the change.
    Touch();
}

GameObject* GameObject::GetChild(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return world_->Get(children_[i]);
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (ObjectId id : children_)
        if (GameObject* c = world_->Get(id)) out.push_back(c);
    return out;
}

GameObject* GameObject::FindChild(const std::string& path) const {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (GameObject* c : Children()) {
        if (c->name != head) continue;
        if (slash == std::string::npos) return c;
        // Siblings may share a name, so a failed branch moves on: "a/b" can still be found under a
        // second "a".
        if (GameObject* deeper = c->FindChild(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

int GameObject::GetSiblingIndex() const {
    GameObject* p = parent();
    const auto& sib = p ? p->children_ : std::vector<ObjectId>{};
    auto it = std::find(sib.begin(), sib.end(), id_);
    // A root has no sibling list here and reports 0.
    return it == sib.end() ? 0 : static_cast<int>(it - sib.begin());
}

void GameObject::SetSiblingIndex(int index) {
    GameObject* p = parent();
    if (!p) return;
    auto& sib = p->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), id_), sib.end());
    // The object is already out of the list, so the index counts the other siblings: with three
    // children, 5 clamps to 2, the end.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, id_);
}

// Relies on the clamp to turn the huge index into the last place.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
    for (GameObject* p = parent(); p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

std::string GameObject::Path() const {
    GameObject* p = parent();
    return p ? p->Path() + "/" + name : name;
}

Component* GameObject::ComponentAt(int index) const {
    if (index < 0 || index >= static_cast<int>(components_.size())) return nullptr;
    return components_[index].get();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->owner_ = id_;
    // The index is the slot about to be filled, so it is read before push_back.
    c->index_ = static_cast<int>(components_.size());
    Component* raw = c.get();
    components_.push_back(std::move(c));
    world_->OnAttached(this, raw);
}

}  // namespace tt
