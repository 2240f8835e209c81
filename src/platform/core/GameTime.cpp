/*
 * Clamps each frame time before adding it, so a negative dt adds nothing; cap must not be
 * negative.
 */
#include "platform/core/GameTime.h"

#include <algorithm>

namespace tt {

void GameTime::Reset() {
    s_delta = 0;
    s_time = 0;
    s_frame = 0;
}

void GameTime::BeginFrame(double dt, double cap) {
    s_delta = std::clamp(dt, 0.0, cap);
    s_time += s_delta;
    ++s_frame;
}

}  // namespace tt
