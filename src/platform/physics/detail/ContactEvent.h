#pragma once
#include <utility>

#include "platform/core/ComponentKey.h"

namespace tt {

enum class ContactKind { TriggerEnter, TriggerExit, CollisionEnter };

// Two colliders, smaller key first, so a pair has one spelling whichever side reports it.
using ColliderPair = std::pair<ComponentKey, ComponentKey>;

// One contact change between two colliders, waiting to be delivered to their objects.
struct ContactEvent {
    ContactKind kind;
    ColliderPair pair;

    static ColliderPair Pair(ComponentKey a, ComponentKey b) { return b < a ? ColliderPair{b, a} : ColliderPair{a, b}; }
    bool operator==(const ContactEvent&) const = default;
};

}  // namespace tt
