/*
 * Holds delayed callbacks in one shared list and fires those that are due from RunDue. Stopping a
 * routine empties its callback but leaves the entry in place, so a callback can stop others while
 * RunDue walks the list. Owners are kept as an object id and component index and looked up on each
 * pass, so a destroyed owner ends its routines.
 */
#include "platform/core/Routines.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/core/Ref.h"

namespace tt {

RoutineId Routines::Add(Component* owner, double seconds, bool nextFrame, std::function<void()> fn,
                        std::string name) {
    // Ids start at 1, so 0 means that nothing was scheduled.
    if (!owner) return 0;
    RoutineId id = s_next++;
    s_routines.push_back({id, owner->ObjectIdOf(), owner->Index(), seconds, GameTime::frameCount(), nextFrame,
                          std::move(fn), std::move(name)});
    return id;
}

RoutineId Routines::After(Component* owner, double seconds, std::function<void()> fn, std::string name) {
    return Add(owner, seconds, false, std::move(fn), std::move(name));
}

RoutineId Routines::NextFrame(Component* owner, std::function<void()> fn, std::string name) {
    return Add(owner, 0, true, std::move(fn), std::move(name));
}

void Routines::Stop(RoutineId id) {
    for (auto& r : s_routines)
        if (r.id == id) r.fn = nullptr;
}

void Routines::StopAll(Component* owner) {
    if (!owner) return;
    for (auto& r : s_routines)
        if (r.owner == owner->ObjectIdOf() && r.componentIndex == owner->Index()) r.fn = nullptr;
}

bool Routines::IsRunning(RoutineId id) {
    return std::any_of(s_routines.begin(), s_routines.end(), [id](const Routine& r) { return r.id == id && r.fn; });
}

int Routines::CountFor(const Component* owner) {
    return static_cast<int>(std::count_if(s_routines.begin(), s_routines.end(), [owner](const Routine& r) {
        return r.fn && r.owner == owner->ObjectIdOf() && r.componentIndex == owner->Index();
    }));
}

void Routines::RunDue() {
    const long frame = GameTime::frameCount();
    const double dt = GameTime::deltaTime();
    // Callbacks may add routines; those wait at least until the next frame.
    size_t n = s_routines.size();
    for (size_t i = 0; i < n; ++i) {
        Routine& r = s_routines[i];
        if (!r.fn) continue;
        Component* c = ResolveComponent(r.owner, r.componentIndex);
        if (!c) {
            r.fn = nullptr;
            continue;
        }
        GameObject* go = c->gameObject();
        // Comes before the countdown, so remaining time stands still while the object is inactive.
        // Disabling only the component does not pause it.
        if (!go || !go->activeInHierarchy()) continue;  // paused
        if (r.startFrame == frame) continue;            // started during this frame
        if (!r.nextFrame) {
            r.remaining -= dt;
            // With 0.5 seconds and dt 0.2, remaining goes 0.3, 0.1, -0.1 and fires on the third
            // counted frame. The tolerance treats a tiny rounding remainder as due.
            if (r.remaining > 1e-5) continue;
        }
        // Taken out of the list first: fn may add a routine, which can reallocate the vector and
        // leave r dangling.
        auto fn = std::move(r.fn);
        r.fn = nullptr;
        fn();
    }
    s_routines.erase(std::remove_if(s_routines.begin(), s_routines.end(), [](const Routine& r) { return !r.fn; }),
                     s_routines.end());
}

void Routines::Clear() { s_routines.clear(); }

}  // namespace tt
