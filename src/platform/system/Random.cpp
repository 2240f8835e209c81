#include "platform/system/Random.h"

namespace tt {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine(20261223);
    return engine;
}

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Own arithmetic instead of std::uniform_int_distribution, so a seed gives the same
    // sequence on every standard library.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do r = Engine()(); while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // 24 random bits over 2^24 - 1 steps reach both ends exactly.
    double unit = static_cast<double>(Engine()() >> 40) / static_cast<double>((1u << 24) - 1);
    return static_cast<float>(min + (max - min) * unit);
}

}  // namespace tt
