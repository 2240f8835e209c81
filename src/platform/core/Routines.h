#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/ObjectId.h"

namespace tt {

class Component;

using RoutineId = uint64_t;

// Delayed routines: wait seconds of game time or one frame, then call back on the main
// thread. A routine belongs to a component: it pauses while the component's object is
// inactive and ends when the object is destroyed.
class Routines {
public:
    static RoutineId After(Component* owner, double seconds, std::function<void()> fn, std::string name = {});
    static RoutineId NextFrame(Component* owner, std::function<void()> fn, std::string name = {});
    static void Stop(RoutineId id);
    static void StopAll(Component* owner);
    static bool IsRunning(RoutineId id);
    static int CountFor(const Component* owner);

    static void RunDue();  // the frame's routine phase
    static void Clear();

private:
    struct Routine {
        RoutineId id;
        ObjectId owner;
        int componentIndex;
        double remaining;
        long startFrame;
        bool nextFrame;
        std::function<void()> fn;
        std::string name;
    };
    static RoutineId Add(Component* owner, double seconds, bool nextFrame, std::function<void()> fn,
                         std::string name);
    static inline std::vector<Routine> s_routines;
    static inline RoutineId s_next = 1;
};

}  // namespace tt
