#pragma once
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"

namespace tt::audiotest {

constexpr int kRate = Mixer::kSampleRate;

inline AudioClip Constant(double seconds, float value) {
    return AudioClip("constant", std::vector<float>(static_cast<std::size_t>(seconds * kRate), value));
}

inline AudioClip Sine(double seconds, double hz, float amplitude) {
    std::vector<float> s(static_cast<std::size_t>(std::llround(seconds * kRate)));
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / kRate));
    }
    return AudioClip("sine", std::move(s));
}

// s[i] = i / (2 frames): each sample tells its position, so resampling errors show directly.
// Stays below the limiter's knee.
inline AudioClip Ramp(int frames) {
    std::vector<float> s(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) s[static_cast<std::size_t>(i)] = 0.5f * static_cast<float>(i) / frames;
    return AudioClip("ramp", std::move(s));
}

// Renders in device-sized blocks; returns the left channel and checks the right matches it.
inline std::vector<float> RenderLeft(Mixer& mixer, int frames, bool* channelsMatch = nullptr) {
    std::vector<float> left;
    std::vector<float> block(2 * 1024);
    bool match = true;
    for (int done = 0; done < frames;) {
        const int n = std::min(1024, frames - done);
        mixer.Render(block.data(), n);
        for (int i = 0; i < n; ++i) {
            left.push_back(block[2 * i]);
            match = match && block[2 * i] == block[2 * i + 1];
        }
        done += n;
    }
    if (channelsMatch) *channelsMatch = match;
    return left;
}

// Index one past the last sample louder than the threshold, or 0.
inline std::size_t SoundingEnd(const std::vector<float>& s, float threshold = 1e-6f) {
    for (std::size_t i = s.size(); i > 0; --i) {
        if (std::fabs(s[i - 1]) > threshold) return i;
    }
    return 0;
}

inline int ZeroCrossings(const std::vector<float>& s, std::size_t begin, std::size_t end) {
    int count = 0;
    for (std::size_t i = begin + 1; i < end && i < s.size(); ++i) {
        if ((s[i - 1] < 0.0f) != (s[i] < 0.0f)) ++count;
    }
    return count;
}

// Game time at which the voice stopped playing, stepping the mixer in frames of `dt`.
inline double PlayingUntil(Mixer& mixer, VoiceId id, double dt = 1.0 / 60.0, double limit = 30.0) {
    double t = 0.0;
    while (mixer.IsPlaying(id) && t < limit) {
        mixer.Advance(dt);
        t += dt;
    }
    return t;
}

}  // namespace tt::audiotest
