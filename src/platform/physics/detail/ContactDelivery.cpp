/*
 * Turns each contact event into two rounds of handler calls, one per object. Deliver takes the
 * events in order, DeliverOne swaps the two ids, and Notify looks both objects up again and asks
 * Reportable before each handler runs.
 */
#include "platform/physics/detail/ContactDelivery.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace tt {
namespace {

void Call(Component& c, ContactKind kind, GameObject* other) {
    switch (kind) {
        case ContactKind::TriggerEnter: c.OnTriggerEnter2D(other); break;
        case ContactKind::TriggerExit: c.OnTriggerExit2D(other); break;
        case ContactKind::CollisionEnter: c.OnCollisionEnter2D(other); break;
    }
}

}  // namespace

void ContactDelivery::Deliver(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& e : events) DeliverOne(e);
}

bool ContactDelivery::Reportable(const GameObject* a, const GameObject* b, ContactKind kind) {
    if (!a || !b || a->IsDestroyRequested() || b->IsDestroyRequested()) return false;
    // An exit passes even with an inactive object, since switching it off may be what ended the
    // touch. Notify still demands that the listener itself is active.
    return kind == ContactKind::TriggerExit || (a->activeInHierarchy() && b->activeInHierarchy());
}

void ContactDelivery::DeliverOne(const ContactEvent& event) {
    ObjectId a = event.pair.first.object, b = event.pair.second.object;
    Notify(a, b, event.kind);
    Notify(b, a, event.kind);
}

void ContactDelivery::Notify(ObjectId selfId, ObjectId otherId, ContactKind kind) {
    World& world = World::Current();
    GameObject* self = world.Get(selfId);
    if (!Reportable(self, world.Get(otherId), kind) || !self->activeInHierarchy()) return;
    for (Component* c : self->GetComponents<Component>()) {
        // Handlers may destroy, deactivate or even unload anything, so check again each time.
        self = world.Get(selfId);
        GameObject* other = world.Get(otherId);
        if (!Reportable(self, other, kind) || !self->activeInHierarchy()) return;
        // The list was fetched before the first handler ran, so c may point to a destroyed
        // component and must not be dereferenced before this check.
        if (ComponentKey::IsLive(c)) Call(*c, kind, other);
    }
}

}  // namespace tt
