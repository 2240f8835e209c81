#pragma once
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace tt {

// The one process-wide generator; --seed makes a run repeatable.
class Random {
public:
    static void Seed(uint64_t seed);
    // Uniform integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max], both ends included.
    static float Range(float min, float max);
    static float Value() { return Range(0.f, 1.f); }

    // Fisher-Yates over the exclusive integer draw.
    template <class T>
    static void Shuffle(std::vector<T>& items) {
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            int j = Range(i, static_cast<int>(items.size()));
            std::swap(items[i], items[j]);
        }
    }

private:
    static std::mt19937_64& Engine();
};

}  // namespace tt
