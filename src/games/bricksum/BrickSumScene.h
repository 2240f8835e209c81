#pragma once

namespace tt {

// The brick-sum game: a sky field framed in wood with numbered bricks up top and the
// launcher cart with the ball on the grass; the target sign and the block buddy on the
// left, the running sum, the verdict and the next button on the right.
class BrickSumScene {
public:
    static constexpr const char* kName = "bricksum";
    static void Build();
};

}  // namespace tt
