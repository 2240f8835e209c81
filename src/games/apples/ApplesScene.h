#pragma once

namespace tt {

// The apple picking activity: a big apple tree with six labelled clusters, a wide basket at
// its foot that shows how many apples it holds, a little apple bush beside it, the target
// sign, verdict and next button on the right and the common game-over panel.
class ApplesScene {
public:
    static constexpr const char* kName = "apples";
    static void Build();
};

}  // namespace tt
