#pragma once
#include <vector>

#include "platform/math/Vec2.h"

namespace tt {

// The hand-made layouts of the three apple jump levels, in world units. Every level shares
// the floor, the two hedges and the door; a level adds its own ledges, apples and plants.
// Apples are listed in the order the game shows them: a level with a target of n shows the
// first n, so the early ones are the easiest to reach and the last few are always spare.
class AppleJumpLevels {
public:
    static constexpr float kFloorTop = -3.4f;
    static constexpr float kLeftWall = -7.9f;   // inner faces of the hedges
    static constexpr float kRightWall = 23.9f;
    static constexpr float kCameraLeft = 0, kCameraRight = 16;
    static constexpr float kLowLedge = -1.3f;   // tops: the hero passes under a low ledge
    static constexpr float kHighLedge = 0.5f;
    // Apple heights the hero runs through. Apples never hang where the top of a jump from
    // below would just graze them: the apple would start shrinking, lose him for a moment and
    // catch him again, counting twice.
    static constexpr float kOnFloor = -2.7f;
    static constexpr float kOnLowLedge = kLowLedge + 1.0f;
    static constexpr float kOnHighLedge = kHighLedge + 0.6f;
    // One apple in every level hangs just before the right hedge and takes its time to
    // shrink. Caught on the way back it counts once; a jump into it just before the hedge
    // brings the hero back through it while it is still there, and then it counts twice.
    static constexpr Vec2 kHedgeApple{22.6f, -1.2f};

    struct Ledge {
        float x, top;
        bool isLong;
    };
    struct Plant {
        float x;
        bool isBush;
    };
    struct Layout {
        std::vector<Ledge> ledges;
        std::vector<Vec2> apples;
        std::vector<Plant> plants;
    };

    static int Count();
    static const Layout& Get(int level);
};

}  // namespace tt
