#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace tt {

namespace {

float Sanitise(float s) {
    if (std::isnan(s)) return 0.0f;
    return std::clamp(s, -1.0f, 1.0f);
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      sampleRate_(sampleRate > 0 ? sampleRate : kDefaultSampleRate) {
    std::transform(samples_.begin(), samples_.end(), samples_.begin(), Sanitise);
}

double AudioClip::Length() const {
    return static_cast<double>(samples_.size()) / sampleRate_;
}

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    return peak;
}

}  // namespace tt
