/*
 * Measures how loud a clip is heard and brings it to a target level without passing a peak
 * ceiling. Integrated weights the signal, takes the power of overlapping blocks and averages those
 * that pass two gates. Level repeats that measurement after each gain change and calls Limit when
 * a one-shot's peaks are too high. Samples are changed in place, and nothing is kept between
 * calls.
 */
#include "content/sounds/Loudness.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace tt {
namespace {

constexpr double kBlockSeconds = 0.4;
constexpr double kHopSeconds = 0.1;
constexpr double kRelativeGate = -10.0;
constexpr double kLimiterAttack = 0.002;   // seconds the gain takes to come down before a peak
constexpr double kLimiterRelease = 0.06;   // and to come back after it

// A second-order filter with its own history, so each signal needs a fresh one, starting from
// zeros.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values must be moved before the newer ones overwrite them, so the order of
        // these assignments matters.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The K-weighting pair for any sample rate: a high shelf for the head, then a high-pass.
Biquad Shelf(int rate) {
    const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
    // The tangent corrects for the way the digital form bends frequencies, so the corner stays at
    // f0 whatever the sample rate.
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gain / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad HighPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// Zero power has no logarithm, so it maps to a number far below any gate.
double ToLufs(double meanSquare) { return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare) : -1e9; }

// Mean squares of the K-weighted signal in overlapping blocks.
std::vector<double> BlockPowers(const std::vector<float>& mono, int rate) {
    // At 48000 Hz a block is 19200 samples and a hop 4800, so neighbouring blocks share three
    // quarters of their samples.
    const auto block = static_cast<std::size_t>(kBlockSeconds * rate);
    const auto hop = static_cast<std::size_t>(kHopSeconds * rate);
    std::vector<double> weighted(std::max(mono.size(), block), 0.0);  // a short clip: silence after it
    Biquad shelf = Shelf(rate), highPass = HighPass(rate);
    for (std::size_t i = 0; i < weighted.size(); ++i) weighted[i] = highPass(shelf(i < mono.size() ? mono[i] : 0.0f));
    std::vector<double> powers;
    // Only whole blocks count: one second gives seven, starting at 0 to 0.6 s, and a remainder
    // shorter than a hop is left out.
    for (std::size_t start = 0; start + block <= weighted.size(); start += hop) {
        double sum = 0;
        for (std::size_t i = start; i < start + block; ++i) sum += weighted[i] * weighted[i];
        powers.push_back(sum / static_cast<double>(block));
    }
    return powers;
}

// Averages powers and not decibels, because loudness in decibels does not add up linearly. If no
// block passes the gate the result is 0, which ToLufs turns into its silent value.
double MeanAbove(const std::vector<double>& powers, double gateLufs) {
    double sum = 0;
    int n = 0;
    for (double p : powers)
        if (ToLufs(p) > gateLufs) sum += p, ++n;
    return n ? sum / n : 0.0;
}

}  // namespace

double Loudness::Integrated(const std::vector<float>& mono, int sampleRate) {
    const std::vector<double> powers = BlockPowers(mono, sampleRate);
    const double ungated = MeanAbove(powers, kSilence);
    if (ungated <= 0) return kSilence;
    // The second gate depends on the first mean: at -20 LUFS, blocks at or below -30 are dropped,
    // so pauses and long fades do not pull the result down.
    const double gated = MeanAbove(powers, ToLufs(ungated) + kRelativeGate);
    return std::max(kSilence, ToLufs(gated));
}

// Plain level without the ear weighting or gates, so it differs from Integrated. Empty and silent
// input both give -1e9.
double Loudness::RmsDb(const std::vector<float>& mono) {
    double sum = 0;
    for (float x : mono) sum += double(x) * x;
    const double rms = mono.empty() ? 0 : std::sqrt(sum / static_cast<double>(mono.size()));
    return rms > 0 ? 20.0 * std::log10(rms) : -1e9;
}

double Loudness::PeakDb(const std::vector<float>& mono) {
    float peak = 0;
    for (float x : mono) peak = std::max(peak, std::fabs(x));
    return peak > 0 ? 20.0 * std::log10(peak) : -1e9;
}

void Loudness::Level(std::vector<float>& mono, double targetLufs, float ceiling, bool loops, int sampleRate) {
    // Limiting takes some loudness away, so the next passes make up for it.
    for (int pass = 0; pass < 4; ++pass) {
        const double now = Integrated(mono, sampleRate);
        // Silence has no gain that would reach the target, so such a clip is left as it is.
        if (now <= kSilence) return;
        // A clip at -20 LUFS with a target of -16 needs 4 dB, a factor of about 1.58.
        const float gain = static_cast<float>(std::pow(10.0, (targetLufs - now) / 20.0));
        float peak = 0;
        for (float& x : mono) peak = std::max(peak, std::fabs(x *= gain));
        if (peak <= ceiling) return;
        if (loops) {
            // Scaling the whole loop keeps its wave shape and its seam, at the price of ending
            // below the target: a peak of 1.0 under a ceiling of 0.8 costs about 1.9 dB.
            for (float& x : mono) x *= ceiling / peak;
            return;
        }
        // Ending each pass with the limiter means the ceiling holds even if four passes do not
        // reach the target.
        Limit(mono, ceiling, sampleRate);
    }
}

// The gain a sample needs, then the lowest of those within the attack on either side, then
// averaged over the same span: every sample stays under the ceiling and the gain glides.
void Loudness::Limit(std::vector<float>& mono, float ceiling, int sampleRate) {
    const std::size_t n = mono.size();
    const auto span = std::max<std::size_t>(1, static_cast<std::size_t>(kLimiterAttack * sampleRate));
    std::vector<float> need(n);
    // A sample of 1.6 under a ceiling of 0.8 needs a gain of 0.5; samples within the ceiling need
    // 1.
    for (std::size_t i = 0; i < n; ++i) need[i] = std::fabs(mono[i]) > ceiling ? ceiling / std::fabs(mono[i]) : 1.0f;

    std::vector<float> low(n);
    std::deque<std::size_t> window;  // indices of rising need: the front is the window's least
    // Runs `span` steps past the end, because each result is written that many samples late, once
    // its look-ahead has been seen.
    for (std::size_t i = 0; i < n + span; ++i) {
        if (i < n) {
            while (!window.empty() && need[window.back()] >= need[i]) window.pop_back();
            window.push_back(i);
        }
        if (i < span) continue;
        const std::size_t centre = i - span;
        while (window.front() + span < centre) window.pop_front();
        low[centre] = need[window.front()];
    }

    const double release = 1.0 - std::exp(-1.0 / (kLimiterRelease * sampleRate));
    double sum = 0, level = 1.0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < n + span; ++i) {
        // Keeps a running sum over up to 2 * span + 1 values. Near the ends fewer are present, so
        // `count` is tracked and the mean stays correct there.
        if (i < n) sum += low[i], ++count;
        if (i >= 2 * span + 1) sum -= low[i - 2 * span - 1], --count;
        if (i < span) continue;
        const std::size_t centre = i - span;
        const double smooth = sum / static_cast<double>(count);
        // The gain drops at once with the mean but recovers gradually, over about 60 ms. Around a
        // peak, each value in the mean is at most that peak's own need, so the mean is too, and
        // taking the smaller keeps the peak under the ceiling.
        level = std::min(smooth, level + (1.0 - level) * release);
        mono[centre] = static_cast<float>(mono[centre] * level);
    }
}

}  // namespace tt
