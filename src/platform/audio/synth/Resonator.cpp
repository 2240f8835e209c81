/*
 * Precomputes the turn and shrink that Next applies to the phasor on each sample.
 */
#include "platform/audio/synth/Resonator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tt {

Resonator::Resonator(double hz, double t60, int sampleRate) {
    const double rate = sampleRate > 0 ? sampleRate : 44100;
    const double omega = 2.0 * std::numbers::pi * hz / rate;
    // Over t60 * rate samples these factors multiply to 10^-3, which is 60 dB down.
    const double damping = std::pow(10.0, -3.0 / (std::max(t60, 1e-4) * rate));
    rotRe_ = damping * std::cos(omega);
    rotIm_ = damping * std::sin(omega);
}

}  // namespace tt
