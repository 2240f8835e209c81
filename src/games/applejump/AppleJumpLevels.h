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
    static constexpr float kOnFloor = -2.7f;    // apple heights the hero runs through
    static constexpr float kOnLowLedge = kLowLedge + 0.65f;
    static constexpr float kOnHighLedge = kHighLedge + 0.65f;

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
