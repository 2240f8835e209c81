#pragma once
#include <vector>

#include "platform/physics/detail/ContactEvent.h"

namespace tt {

class GameObject;

// Calls the contact handlers of both objects of each event, each told the other object: first
// every component (switched off or not) of the smaller key's object, then of the other. The
// objects are the colliders' own, also for a collider on a child of its body. An object that
// has been destroyed (even by a handler earlier in the same delivery) hears nothing and is
// reported to no one; an inactive object hears nothing, and is reported only by a trigger
// exit (it was switched off while inside). Components destroyed meanwhile are skipped.
class ContactDelivery {
public:
    static void Deliver(const std::vector<ContactEvent>& events);

private:
    static void DeliverOne(const ContactEvent& event);
    static bool Reportable(const GameObject* a, const GameObject* b, ContactKind kind);
    static void Notify(ObjectId self, ObjectId other, ContactKind kind);
};

}  // namespace tt
