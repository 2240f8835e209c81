#pragma once
#include <cstdint>

namespace tt {

// Deterministic white noise in [-1, 1]: a given seed always makes the same sound.
class Noise {
public:
    explicit Noise(std::uint32_t seed = 0x9E3779B9u);
    float Next();

private:
    std::uint32_t state_;
};

}  // namespace tt
