/*
 * Holds the samples that voices are summed into, and the level and fade steps applied afterwards.
 * Add handles frames inside the buffer itself and passes the rest to AddOutside, which drops or
 * wraps them.
 */
#include "platform/audio/synth/SignalBuffer.h"

#include <algorithm>
#include <cmath>

namespace tt {

SignalBuffer::SignalBuffer(double seconds, Edges edges, int sampleRate)
    : rate_(sampleRate > 0 ? sampleRate : 44100), edges_(edges) {
    // A negative, infinite or NaN length gives an empty buffer.
    const double frames = std::isfinite(seconds) && seconds > 0.0 ? std::round(seconds * rate_) : 0.0;
    data_.assign(static_cast<std::size_t>(frames), 0.0f);
}

long long SignalBuffer::ToFrame(double seconds) const {
    return std::llround(seconds * rate_);
}

void SignalBuffer::AddOutside(long long frame, float value) {
    const long long size = static_cast<long long>(data_.size());
    if (edges_ == Edges::Clip || size == 0) return;
    // C++ remainders keep the dividend's sign, so size is added before the second one: frame -3 of
    // 10 becomes 7.
    data_[static_cast<std::size_t>(((frame % size) + size) % size)] += value;
}

float SignalBuffer::Peak() const {
    float peak = 0.0f;
    for (float s : data_) peak = std::max(peak, std::fabs(s));
    return peak;
}

void SignalBuffer::Scale(float gain) {
    for (float& s : data_) s *= gain;
}

void SignalBuffer::ScaleToPeak(float peak) {
    const float current = Peak();
    if (current > 0.0f) Scale(peak / current);
}

void SignalBuffer::FadeIn(double seconds) {
    const std::size_t frames = std::min<std::size_t>(data_.size(), static_cast<std::size_t>(ToFrame(seconds)));
    // Over four frames the gains are 0, 0.25, 0.5 and 0.75.
    for (std::size_t i = 0; i < frames; ++i) data_[i] *= static_cast<float>(i) / frames;
}

void SignalBuffer::FadeOut(double seconds) {
    const std::size_t frames = std::min<std::size_t>(data_.size(), static_cast<std::size_t>(ToFrame(seconds)));
    const std::size_t start = data_.size() - frames;
    // Mirrors FadeIn: 0.75, 0.5, 0.25 and 0, so the last sample is silent.
    for (std::size_t i = 0; i < frames; ++i) data_[start + i] *= static_cast<float>(frames - 1 - i) / frames;
}

}  // namespace tt
