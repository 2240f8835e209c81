#pragma once
#include <type_traits>

#include "platform/core/ObjectId.h"
#include "platform/core/RefRemap.h"

namespace tt {

class GameObject;
class Component;

// Resolves an id to a live object, or null (defined in World.cpp).
GameObject* ResolveObject(ObjectId id);
Component* ResolveComponent(ObjectId id, int index);
ObjectId IdOf(const GameObject* object);
ObjectId IdOf(const Component* component, int* index);

// A weak handle to a scene object (T = GameObject) or to one of its components.
// It reads as null once its object has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    Ref(const Ref& o) : id_(RefRemap::Map(o.id_)), index_(o.index_) {}
    Ref& operator=(const Ref& o) {
        id_ = RefRemap::Map(o.id_);
        index_ = o.index_;
        return *this;
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}
    Ref& operator=(T* target) {
        id_ = {};
        index_ = -1;
        Assign(target);
        return *this;
    }

    T* get() const {
        if (id_.IsNone()) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            return ResolveObject(id_);
        } else {
            return dynamic_cast<T*>(ResolveComponent(id_, index_));
        }
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return id_ == o.id_ && index_ == o.index_; }
    ObjectId Id() const { return id_; }

private:
    void Assign(T* target) {
        if (!target) return;
        if constexpr (std::is_same_v<T, GameObject>) {
            id_ = IdOf(target);
        } else {
            id_ = IdOf(static_cast<const Component*>(target), &index_);
        }
    }
    ObjectId id_;
    int index_ = -1;
};

}  // namespace tt
