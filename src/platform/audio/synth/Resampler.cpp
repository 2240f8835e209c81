#include "platform/audio/synth/Resampler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>

namespace tt {
namespace {

// Kaiser window parameter for about 90 dB of stop-band attenuation.
constexpr double kKaiserBeta = 8.6;
// Rate pairs whose exact phase count is larger share this many phases; the step between
// neighbours is then far below one sample's worth of error.
constexpr std::int64_t kMaxPhases = 4096;

double BesselI0(double x) {
    double sum = 1.0, term = 1.0;
    for (int k = 1; k < 40 && term > 1e-12 * sum; ++k) {
        term *= (x / (2.0 * k)) * (x / (2.0 * k));
        sum += term;
    }
    return sum;
}

double Sinc(double x) {
    if (std::fabs(x) < 1e-12) return 1.0;
    return std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

struct Kernel {
    int halfWidth = 0;  // input samples on each side
    std::int64_t phases = 0;
    std::vector<float> taps;  // phases rows of 2 * halfWidth coefficients

    const float* Row(std::int64_t phase) const { return &taps[static_cast<std::size_t>(phase * 2 * halfWidth)]; }
};

// Row p filters for an output that falls p/phases of the way past an input sample. Each row
// sums to one, so a steady level comes out exactly as it went in.
Kernel MakeKernel(int fromRate, int toRate, std::int64_t phases) {
    const double scale = std::min(1.0, static_cast<double>(toRate) / fromRate);  // < 1 when going down
    const double cutoff = 0.5 * Resampler::kPassFraction * scale;                          // cycles per input sample
    Kernel k;
    k.halfWidth = static_cast<int>(std::ceil(Resampler::kHalfTaps / scale));
    k.phases = phases;
    k.taps.resize(static_cast<std::size_t>(phases * 2 * k.halfWidth));
    const double norm = BesselI0(kKaiserBeta);
    for (std::int64_t p = 0; p < phases; ++p) {
        float* row = &k.taps[static_cast<std::size_t>(p * 2 * k.halfWidth)];
        const double frac = static_cast<double>(p) / static_cast<double>(phases);
        double sum = 0.0;
        for (int j = 0; j < 2 * k.halfWidth; ++j) {
            const double d = frac + (k.halfWidth - 1 - j);  // distance from tap j to the output
            const double w = d / k.halfWidth;
            const double window = std::fabs(w) >= 1.0 ? 0.0 : BesselI0(kKaiserBeta * std::sqrt(1.0 - w * w)) / norm;
            const double h = 2.0 * cutoff * Sinc(2.0 * cutoff * d) * window;
            row[j] = static_cast<float>(h);
            sum += h;
        }
        for (int j = 0; j < 2 * k.halfWidth; ++j) row[j] = static_cast<float>(row[j] / sum);
    }
    return k;
}

}  // namespace

std::vector<float> Resampler::Convert(const std::vector<float>& in, int fromRate, int toRate) {
    if (fromRate <= 0 || toRate <= 0) return {};
    if (in.empty() || fromRate == toRate) return in;
    const std::int64_t g = std::gcd(fromRate, toRate);
    const std::int64_t up = toRate / g;    // output samples per cycle
    const std::int64_t down = fromRate / g;
    const Kernel kernel = MakeKernel(fromRate, toRate, std::min(up, kMaxPhases));

    const auto inCount = static_cast<std::int64_t>(in.size());
    const std::int64_t outCount = (inCount * up + down - 1) / down;
    std::vector<float> out(static_cast<std::size_t>(outCount));
    for (std::int64_t n = 0; n < outCount; ++n) {
        const std::int64_t pos = n * down;  // in units of 1/up input samples
        const std::int64_t base = pos / up;
        const std::int64_t phase = (pos % up) * kernel.phases / up;
        const float* row = kernel.Row(phase);
        const std::int64_t first = base - kernel.halfWidth + 1;
        const int j0 = static_cast<int>(std::max<std::int64_t>(0, -first));
        const int j1 = static_cast<int>(std::min<std::int64_t>(2 * kernel.halfWidth, inCount - first));
        float acc = 0.0f;
        for (int j = j0; j < j1; ++j) acc += row[j] * in[static_cast<std::size_t>(first + j)];
        out[static_cast<std::size_t>(n)] = acc;
    }
    return out;
}

}  // namespace tt
