#include "content/sounds/Loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace tt {
namespace {

constexpr int kRate = 44100;

std::vector<float> Sine(double seconds, double hz, float amplitude) {
    std::vector<float> s(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / kRate));
    return s;
}

TEST(LoudnessTest, MeasuresAsTheBroadcastRuleDoes) {
    // The rule's own reference: a 1 kHz sine at -20 dBFS peak reads -23 LUFS.
    EXPECT_NEAR(Loudness::Integrated(Sine(5, 1000, 0.1f)), -23.0, 0.1);
    // The head hears highs louder and lows weaker than the plain level says.
    EXPECT_GT(Loudness::Integrated(Sine(5, 4000, 0.1f)), -22.0);
    EXPECT_LT(Loudness::Integrated(Sine(5, 60, 0.1f)), -23.5);
    // Silence and the quiet half of a sound are gated out.
    EXPECT_EQ(Loudness::Integrated(std::vector<float>(kRate, 0.0f)), Loudness::kSilence);
    std::vector<float> halfQuiet = Sine(5, 1000, 0.1f);
    std::vector<float> whisper = Sine(5, 1000, 0.0001f);
    halfQuiet.insert(halfQuiet.end(), whisper.begin(), whisper.end());
    EXPECT_NEAR(Loudness::Integrated(halfQuiet), -23.0, 0.2);
    // A clip shorter than a block still gets a level, as if silence followed it.
    const double blip = Loudness::Integrated(Sine(0.1, 1000, 0.1f));
    EXPECT_GT(blip, -40.0);
    EXPECT_LT(blip, -23.0);
}

TEST(LoudnessTest, LevellingReachesTheTargetUnderTheCeilingWithoutAJump) {
    // A soft tone with one sharp knock in it: reaching the target pushes the knock past the ceiling.
    std::vector<float> knock = Sine(1, 440, 0.05f);
    for (std::size_t i = 20000; i < 20200; ++i) knock[i] += 0.6f * std::sin(0.3f * i);
    std::vector<float> limited = knock;
    Loudness::Level(limited, -14.0, 0.8f, false);
    EXPECT_LE(Loudness::PeakDb(limited), 20 * std::log10(0.8) + 1e-4);
    EXPECT_NEAR(Loudness::Integrated(limited), -14.0, 0.5);
    // The gain glides: far from the knock the tone is only scaled.
    const float gain = limited[5000] / knock[5000];
    for (std::size_t i : {2000u, 9000u, 43000u}) EXPECT_NEAR(limited[i], knock[i] * gain, 1e-4f) << i;

    // A loop is only scaled, so its seam stays as it was.
    std::vector<float> loop = knock;
    Loudness::Level(loop, -14.0, 0.8f, true);
    EXPECT_NEAR(Loudness::PeakDb(loop), 20 * std::log10(0.8), 1e-3);
    for (std::size_t i : {0u, 20100u, 44000u}) EXPECT_NEAR(loop[i], knock[i] * (loop[5000] / knock[5000]), 1e-5f) << i;
}

}  // namespace
}  // namespace tt
