#pragma once

namespace tt {

// The balloon archery activity: an archer on a spring lift at the left, four rows of
// balloons at the right, the target board in the top-left corner, the move and shoot
// buttons along the bottom and the common game-over panel.
class ArcheryScene {
public:
    static constexpr const char* kName = "archery";
    static void Build();
};

}  // namespace tt
