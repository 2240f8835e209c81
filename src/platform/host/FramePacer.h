#pragma once
#include "platform/core/GameTime.h"
#include "platform/core/Presenter.h"

namespace tt {

// How long the real-time loop may wait before the next frame. Touches never wait: the loop
// wakes at the first input event, so feedback stays within one frame. What it saves is the
// frames nobody needs: a screen that has not changed for a few frames, or a calm screen's
// ambient motion (clouds, bobbing) once the child has not touched it for a while, runs at
// the slow rate. 16 frames a second keeps slow sways smooth and stays above the engine's frame
// cap (15), so game time still follows the clock. Where a calm screen's motion creeps (nothing
// moves more than a pixel a frame: drifting clouds, a sun's glow) it goes at the gentle rate,
// and back to the slow one as soon as something moves further; the loop lets game time take a
// gentle frame whole.
class FramePacer {
public:
    static constexpr double kFullRate = 60;
    static constexpr double kSlowRate = 16;
    static_assert(1 / kSlowRate < GameTime::kMaxFrame, "a slow frame must not be cut short");
    static constexpr double kQuietSeconds = 2;  // after the last input, calm screens slow down
    static constexpr int kUnchangedFrames = 3;  // frames with nothing drawn before slowing down
    static constexpr double kGentleRate = 8;
    // Pixels a frame at the slow rate that count as creeping; at the gentle rate twice as many
    // (the same speed), so the rate does not flip between the two.
    static constexpr int kCreep = 1;
    static constexpr int kUnknownStep = Presenter::kUnknownStep;

    // After each frame: the frame's time, whether it drew anything, whether input arrived, and
    // how far in pixels anything it drew moved (kUnknownStep where the renderer cannot tell).
    void AfterFrame(double now, bool drew, bool input, int step = kUnknownStep);
    // Seconds from the start of the last frame to the start of the next one.
    double Budget(bool calmScene, bool foreground) const;
    // The longest frame game time should take whole after a wait of `budget`: the loop's own
    // waits are no hitch.
    static double FrameCap(double budget);

private:
    double lastInput_ = -1e9, now_ = 0;
    int unchanged_ = 0;
    bool creeping_ = false;
};

}  // namespace tt
