/*
 * Makes repeatable noise by stepping a 32-bit state and scaling it to a sample.
 */
#include "platform/audio/synth/Noise.h"

namespace tt {

// Xorshift can't leave zero, so a zero seed becomes 1.
Noise::Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 1u) {}

float Noise::Next() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) * (2.0f / 4294967295.0f) - 1.0f;
}

}  // namespace tt
