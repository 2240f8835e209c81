/*
 * Filters one sample per call from the last two inputs and outputs. Tune replaces only the
 * coefficients, leaving those four values alone so that a sweep runs on without a reset.
 */
#include "platform/audio/synth/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tt {

Biquad::Biquad(Type type, double hz, double q, int sampleRate)
    : type_(type), rate_(sampleRate > 0 ? sampleRate : 44100) {
    Tune(hz, q);
}

void Biquad::Tune(double hz, double q) {
    // Keeps the frequency under half the sample rate: at 44100 Hz the ceiling is 21609.
    const double f = std::clamp(hz, 1.0, rate_ * 0.49);
    const double w = 2.0 * std::numbers::pi * f / rate_;
    const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
    const double c = std::cos(w);
    double b0 = 0, b1 = 0, b2 = 0;
    switch (type_) {
        case Type::LowPass: b0 = (1 - c) / 2; b1 = 1 - c; b2 = (1 - c) / 2; break;
        case Type::HighPass: b0 = (1 + c) / 2; b1 = -(1 + c); b2 = (1 + c) / 2; break;
        case Type::BandPass: b0 = alpha; b1 = 0; b2 = -alpha; break;
    }
    // Dividing everything by a0 here saves a division per sample.
    const double a0 = 1 + alpha;
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2 * c / a0;
    a2_ = (1 - alpha) / a0;
}

float Biquad::operator()(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

}  // namespace tt
