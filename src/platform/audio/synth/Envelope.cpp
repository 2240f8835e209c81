/*
 * Computes the level at time t directly, with no state between calls. HeldLevel covers attack,
 * decay and sustain; At adds the release after the gate.
 */
#include "platform/audio/synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace tt {

namespace {

// Exponential segments fall to e^-5 (about -43 dB) over their nominal time.
constexpr double kSegmentDepth = 5.0;

}  // namespace

Envelope::Envelope(double attack, double decay, double sustain, double release)
    : attack_(std::max(0.0, attack)),
      decay_(std::max(0.0, decay)),
      sustain_(std::clamp(sustain, 0.0, 1.0)),
      release_(std::max(0.0, release)) {}

float Envelope::At(double t, double gate) const {
    if (t < 0.0) return 0.0f;
    if (t < gate) return static_cast<float>(HeldLevel(t));
    if (release_ <= 0.0) return 0.0f;
    const double u = (t - gate) / release_;
    if (u >= 1.0) return 0.0f;
    // Starts from the level at the gate, so a note let go mid-attack does not jump. The linear
    // factor brings the end to exactly zero.
    return static_cast<float>(HeldLevel(gate) * std::exp(-kSegmentDepth * u) * (1.0 - u));
}

double Envelope::HeldLevel(double t) const {
    // With no attack this is false from t = 0, which avoids dividing by zero.
    if (t < attack_) return t / attack_;
    if (decay_ <= 0.0) return sustain_;
    const double fall = std::exp(-kSegmentDepth * (t - attack_) / decay_);
    return sustain_ + (1.0 - sustain_) * fall;
}

}  // namespace tt
