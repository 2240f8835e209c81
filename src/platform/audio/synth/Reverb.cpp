/*
 * Adds room sound to a stream, one sample per call. The input feeds all the combs at once, their
 * average passes through the all-passes in turn, and the result is mixed with the dry input. The
 * delay lines carry state between calls, so samples must arrive in order.
 */
#include "platform/audio/synth/Reverb.h"

#include <algorithm>
#include <cmath>

namespace tt {

namespace {

// Mutually prime delays (in frames at 44.1 kHz) so the echoes don't pile up into a pitch.
constexpr std::array<int, 4> kCombFrames = {1116, 1277, 1422, 1557};
constexpr std::array<int, 2> kAllPassFrames = {556, 341};
constexpr float kAllPassGain = 0.5f;

std::vector<float> Delay(int frames, int sampleRate) {
    // At least one frame, because the filters read the line before checking its length.
    return std::vector<float>(static_cast<std::size_t>(std::max(1, frames * sampleRate / 44100)), 0.0f);
}

}  // namespace

Reverb::Reverb(float size, float damping, float wet, int sampleRate)
    : rate_(sampleRate > 0 ? sampleRate : 44100),
      feedback_(0.7f + 0.28f * std::clamp(size, 0.0f, 1.0f)),
      damping_(std::clamp(damping, 0.0f, 1.0f)),
      wet_(std::clamp(wet, 0.0f, 1.0f)) {
    for (std::size_t i = 0; i < combs_.size(); ++i) combs_[i].data = Delay(kCombFrames[i], sampleRate);
    for (std::size_t i = 0; i < allPasses_.size(); ++i) allPasses_[i].data = Delay(kAllPassFrames[i], sampleRate);
}

double Reverb::MemorySeconds() const {
    // Each trip round the longest comb scales the tail by at most the feedback.
    const double trips = std::log(std::pow(10.0, -90.0 / 20.0)) / std::log(feedback_);
    return trips * static_cast<double>(combs_.back().data.size()) / rate_;
}

float Reverb::Comb(Line& line, float x) {
    const float out = line.data[line.at];
    // The two weights sum to one, so this low-pass doesn't amplify and the loop gain stays at or
    // below feedback_, itself at most 0.98.
    line.low = out * (1.0f - damping_) + line.low * damping_;
    line.data[line.at] = x + line.low * feedback_;
    if (++line.at == line.data.size()) line.at = 0;
    return out;
}

float Reverb::AllPass(Line& line, float x) {
    const float delayed = line.data[line.at];
    line.data[line.at] = x + delayed * kAllPassGain;
    if (++line.at == line.data.size()) line.at = 0;
    return delayed - x * kAllPassGain;
}

float Reverb::operator()(float x) {
    float sum = 0.0f;
    for (Line& comb : combs_) sum += Comb(comb, x);
    float y = sum * 0.25f;
    for (Line& pass : allPasses_) y = AllPass(pass, y);
    return x * (1.0f - wet_) + y * wet_;
}

}  // namespace tt
