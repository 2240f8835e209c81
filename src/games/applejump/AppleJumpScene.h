#pragma once

namespace tt {

// The apple jump activity: a hero running through a side-scrolling meadow of three levels,
// apples on the way, in the air and on ledges, a door that appears when enough are picked,
// parallax sky, hills and trees, and the common game-over panel.
class AppleJumpScene {
public:
    static constexpr const char* kName = "applejump";
    static void Build();
};

}  // namespace tt
