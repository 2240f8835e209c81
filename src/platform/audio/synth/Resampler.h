#pragma once
#include <vector>

namespace tt {

// Changes a mono sound's sample rate with a band-limited (windowed-sinc) filter. Plain linear
// interpolation would mirror a 16 kHz voice's top octave into a hiss above it; this keeps
// everything beyond the lower rate's half far below hearing.
class Resampler {
public:
    // Taps on each side of an output sample, at the lower of the two rates.
    static constexpr int kHalfTaps = 32;
    // The pass band ends at this fraction of the lower rate's half.
    static constexpr double kPassFraction = 0.9;

    // An empty input, or equal rates, give the input back. A rate that is not positive gives
    // nothing: there is no sound to make of it.
    static std::vector<float> Convert(const std::vector<float>& in, int fromRate, int toRate);
};

}  // namespace tt
