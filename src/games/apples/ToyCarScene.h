#pragma once

namespace tt {

// The toy car: a little car on two sprung wheels in a meadow between two hills, driven with
// a big left and a big right button. Flowers along the road bloom as the car passes.
class ToyCarScene {
public:
    static constexpr const char* kName = "toycar";
    static void Build();

    // Height of the road at x (world units): flat in the middle, rising into a hill at each
    // end. The ground sprite is drawn from the same curve.
    static float GroundY(float x);
};

}  // namespace tt
