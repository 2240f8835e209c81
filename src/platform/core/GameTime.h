#pragma once

namespace tt {

// Game time: the sum of frame times. Frames of the real loop are capped at 1/15 s, so a hitch
// does not throw the game forward; a loop that chose to wait longer may allow more.
class GameTime {
public:
    static constexpr double kMaxFrame = 1.0 / 15.0;
    static float deltaTime() { return static_cast<float>(s_delta); }
    static double time() { return s_time; }
    static long frameCount() { return s_frame; }

    static void Reset();
    static void BeginFrame(double dt, double cap = kMaxFrame);  // clamps to [0, cap]

private:
    static inline double s_delta = 0;
    static inline double s_time = 0;
    static inline long s_frame = 0;
};

}  // namespace tt
