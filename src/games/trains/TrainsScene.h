#pragma once

namespace tt {

// The train counting activity: three tracks across the screen, each with a train of up to
// five wagons that stops beside a traffic post and a big go button; the star score at the
// top left, the back button at the top right and the common game-over panel.
class TrainsScene {
public:
    static constexpr const char* kName = "trains";
    static constexpr int kSlotsPerTrain = 5;
    static constexpr int kWagonLayer = 10;
    static void Build();
};

}  // namespace tt
