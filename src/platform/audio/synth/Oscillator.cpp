/*
 * Generates a waveform sample by sample from a phase counted in cycles. Next reads the shape
 * before advancing, so the first sample belongs to the starting phase.
 */
#include "platform/audio/synth/Oscillator.h"

#include <cmath>
#include <numbers>

namespace tt {

namespace {

// Polynomial band-limited step: smooths a waveform's jump over one sample either side.
double PolyBlep(double t, double dt) {
    // Just after the jump the correction climbs from -1 to 0; just before it, from 0 to 1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

Oscillator::Oscillator(Wave wave, int sampleRate, double phase)
    : wave_(wave), rate_(sampleRate > 0 ? sampleRate : 44100), phase_(phase - std::floor(phase)) {}

float Oscillator::Next(double hz) {
    const double increment = std::fabs(hz) / rate_;
    const float value = Shape(increment);
    phase_ += increment;
    // Removes whole cycles, so the phase stays in range even when one step exceeds a cycle.
    phase_ -= std::floor(phase_);
    return value;
}

float Oscillator::Shape(double dt) const {
    const double p = phase_;
    switch (wave_) {
        case Wave::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * p));
        case Wave::Triangle:
            return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
        case Wave::Square: {
            double v = p < 0.5 ? 1.0 : -1.0;
            v += PolyBlep(p, dt);
            // The square also falls at half a cycle, so a second correction, shifted by 0.5, is
            // subtracted there.
            double q = p + 0.5;
            v -= PolyBlep(q - std::floor(q), dt);
            return static_cast<float>(v);
        }
        case Wave::Saw:
            return static_cast<float>(2.0 * p - 1.0 - PolyBlep(p, dt));
    }
    return 0.0f;
}

}  // namespace tt
