#include "platform/host/FramePacer.h"

namespace tt {

void FramePacer::AfterFrame(double now, bool drew, bool input) {
    now_ = now;
    if (input) lastInput_ = now;
    unchanged_ = drew || input ? 0 : unchanged_ + 1;
}

double FramePacer::Budget(bool calmScene, bool foreground) const {
    if (!foreground) return 0.1;
    const bool quiet = now_ - lastInput_ >= kQuietSeconds;
    if (unchanged_ >= kUnchangedFrames || (calmScene && quiet)) return 1 / kSlowRate;
    return 1 / kFullRate;
}

}  // namespace tt
