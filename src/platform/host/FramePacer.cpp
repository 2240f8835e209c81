/*
 * Chooses the wait before the next frame from what recent frames drew and when input last came:
 * AfterFrame records, Budget reads.
 */
#include "platform/host/FramePacer.h"

#include <algorithm>

namespace tt {

void FramePacer::AfterFrame(double now, bool drew, bool input, int step) {
    now_ = now;
    if (input) lastInput_ = now;
    unchanged_ = drew || input ? 0 : unchanged_ + 1;
    // The limit is 1 pixel to start creeping and 2 to go on.
    creeping_ = !input && (drew ? step : 0) <= (creeping_ ? 2 * kCreep : kCreep);
}

double FramePacer::Budget(bool calmScene, bool foreground) const {
    if (!foreground) return 0.1;
    const bool quiet = now_ - lastInput_ >= kQuietSeconds;
    if (calmScene && quiet) return 1 / (creeping_ ? kGentleRate : kSlowRate);
    if (unchanged_ >= kUnchangedFrames) return 1 / kSlowRate;
    return 1 / kFullRate;
}

double FramePacer::FrameCap(double budget) { return std::max(GameTime::kMaxFrame, 1.5 * budget); }

}  // namespace tt
