/*
 * Stores sound samples cleaned to a finite range, either at construction or later through one
 * Fill. Readers go through Samples(), which checks the ready flag first, so a pending clip has
 * zero frames, length and peak.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace tt {

namespace {

float Sanitise(float s) {
    // Tested first because NaN fails both comparisons in clamp and would pass through unchanged.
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

std::unique_ptr<AudioClip> AudioClip::MakePending(std::string name, int sampleRate) {
    auto clip = std::make_unique<AudioClip>(std::move(name), std::vector<float>{}, sampleRate);
    // The constructor leaves the clip ready, so the flag is lowered here. Relaxed order is enough
    // because no other thread has the pointer yet.
    clip->ready_.store(false, std::memory_order_relaxed);
    return clip;
}

void AudioClip::Fill(std::vector<float> samples) {
    if (Ready()) return;
    samples_ = std::move(samples);
    std::transform(samples_.begin(), samples_.end(), samples_.begin(), Sanitise);
    // Must come last: the release store pairs with the acquire in Ready(), so a thread that sees
    // true also sees the finished samples.
    ready_.store(true, std::memory_order_release);
}

const std::vector<float>& AudioClip::Samples() const {
    static const std::vector<float> none;
    return Ready() ? samples_ : none;
}

double AudioClip::Length() const {
    return static_cast<double>(FrameCount()) / sampleRate_;
}

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (float s : Samples()) peak = std::max(peak, std::fabs(s));
    return peak;
}

}  // namespace tt
