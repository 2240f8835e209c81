#pragma once
#include <span>
#include <string_view>
#include <vector>

namespace tt {

// The short sound effects, each drawn in code from the synth pieces. One-shots start and end on
// silence; the two engine sounds are exact loop periods. The praise chime sounds at kLoudness,
// a common level for mobile audio; every other effect is set some decibels under it, and no
// peak passes kCeiling, so the mixer's own limiter stays out of the way.
class EffectBook {
public:
    static constexpr double kLoudness = -16.0;  // LUFS
    static constexpr float kCeiling = 0.8f;     // about -2 dBFS

    struct Entry {
        std::string_view name;
        bool loops;
        std::vector<float> (*make)();
    };

    static std::span<const Entry> All();
    static const Entry* Find(std::string_view name);

    static std::vector<float> Click();
    static std::vector<float> ButtonPress();
    static std::vector<float> Pop();
    static std::vector<float> BowPull();
    static std::vector<float> ArrowRelease();
    static std::vector<float> Correct();
    static std::vector<float> Wrong();
    static std::vector<float> GameComplete();
    static std::vector<float> CoinClink();
    static std::vector<float> TrainWhistle();
    static std::vector<float> TrainEngine();
    static std::vector<float> StarCollect();
    static std::vector<float> AppleDrop();
    static std::vector<float> Jump();
    static std::vector<float> Collect();
    static std::vector<float> Door();
    static std::vector<float> CarEngine();
    static std::vector<float> CarPutt();
    static std::vector<float> Swoosh();
    static std::vector<float> LockShake();
};

}  // namespace tt
