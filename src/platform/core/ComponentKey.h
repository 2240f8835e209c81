#pragma once
#include <compare>
#include <cstdint>

#include "platform/core/ObjectId.h"
#include "platform/core/Ref.h"

namespace tt {

// A component named by its object and its slot on that object. It stays valid while the
// component lives and never names another component afterwards, so physics can keep it
// across frames where a raw pointer would dangle.
struct ComponentKey {
    ObjectId object;
    int index = -1;

    static ComponentKey Of(const Component* c) {
        ComponentKey k;
        k.object = IdOf(c, &k.index);
        return k;
    }
    Component* Resolve() const { return ResolveComponent(object, index); }
    // For a key taken from a T: it can only ever resolve to that T or to nothing.
    template <class T>
    T* As() const {
        return static_cast<T*>(Resolve());
    }
    // False once the component has been destroyed, even while its object still holds it.
    static bool IsLive(const Component* c);

    bool operator==(const ComponentKey& o) const { return object == o.object && index == o.index; }
    std::strong_ordering operator<=>(const ComponentKey& o) const {
        if (auto c = object.index <=> o.object.index; c != 0) return c;
        if (auto c = object.generation <=> o.object.generation; c != 0) return c;
        return index <=> o.index;
    }
};

}  // namespace tt
