#pragma once
#include "platform/core/GameTime.h"

namespace tt {

// How long the real-time loop may wait before the next frame. Touches never wait: the loop
// wakes at the first input event, so feedback stays within one frame. What it saves is the
// frames nobody needs: a screen that has not changed for a few frames, or a calm screen's
// ambient motion (clouds, bobbing) once the child has not touched it for a while, runs at
// the slow rate. 16 frames a second keeps slow sways smooth and stays above the engine's frame
// cap (15), so game time still follows the clock.
class FramePacer {
public:
    static constexpr double kFullRate = 60;
    static constexpr double kSlowRate = 16;
    static_assert(1 / kSlowRate < GameTime::kMaxFrame, "a slow frame must not be cut short");
    static constexpr double kQuietSeconds = 2;  // after the last input, calm screens slow down
    static constexpr int kUnchangedFrames = 3;  // frames with nothing drawn before slowing down

    // After each frame: the frame's time, whether it drew anything, whether input arrived.
    void AfterFrame(double now, bool drew, bool input);
    // Seconds from the start of the last frame to the start of the next one.
    double Budget(bool calmScene, bool foreground) const;

private:
    double lastInput_ = -1e9, now_ = 0;
    int unchanged_ = 0;
};

}  // namespace tt
