/*
 * Sends pure tones and steady levels through Resampler::Convert and measures what comes out. Tone
 * makes a sine of amplitude 0.5 at the source rate, and Level reads the amplitude of one chosen
 * frequency in the result, so pitch, loudness and the unwanted mirror image each become a single
 * number to compare.
 */
#include "platform/audio/synth/Resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tt {
namespace {

std::vector<float> Tone(double hz, int rate, double seconds) {
    std::vector<float> s(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
    return s;
}

// Amplitude of one frequency over the middle of the signal (Goertzel), away from the edges.
double Level(const std::vector<float>& s, double hz, int rate) {
    const std::size_t begin = s.size() / 4, end = 3 * s.size() / 4;
    const double w = 2 * std::numbers::pi * hz / rate;
    double re = 0, im = 0;
    for (std::size_t i = begin; i < end; ++i) {
        re += s[i] * std::cos(w * i);
        im += s[i] * std::sin(w * i);
    }
    // Over n samples a sine of amplitude A sums to about A * n / 2, so 2 / n brings back A. Taking
    // both the cosine and the sine part makes the phase irrelevant.
    return 2 * std::hypot(re, im) / static_cast<double>(end - begin);
}

TEST(Resampler, AVoiceRateToneKeepsItsPitchAndLevelAndLeavesNoMirrorImage) {
    struct Case {
        int from, to;
        double hz;
    };
    for (const Case c : {Case{16000, 44100, 1000}, Case{16000, 44100, 6000}, Case{22050, 44100, 3000},
                         Case{44100, 16000, 1000}}) {
        SCOPED_TRACE(std::to_string(c.from) + "->" + std::to_string(c.to) + " at " + std::to_string(c.hz));
        const std::vector<float> in = Tone(c.hz, c.from, 1.0);
        const std::vector<float> out = Resampler::Convert(in, c.from, c.to);
        EXPECT_NEAR(static_cast<double>(out.size()), c.to, 1.0);
        EXPECT_NEAR(Level(out, c.hz, c.to), 0.5, 0.01);
        // Linear interpolation leaves the image at from - hz only some 20-30 dB down.
        if (c.to > c.from) {
            // A 6000 Hz tone at 16000 Hz has its image at 10000 Hz, which the higher output rate
            // could carry.
            EXPECT_LT(Level(out, c.from - c.hz, c.to), 0.5 * 1e-3);  // below -60 dB
        }
    }
}

TEST(Resampler, SteadyLevelStaysExactAndEdgeCasesGiveSoundOrNothing) {
    const std::vector<float> dc(1600, 0.25f);
    const std::vector<float> out = Resampler::Convert(dc, 16000, 44100);
    // A hundred samples at each end are left out, since the input runs out there.
    for (std::size_t i = 100; i + 100 < out.size(); ++i) ASSERT_NEAR(out[i], 0.25f, 1e-4f) << i;

    EXPECT_TRUE(Resampler::Convert({}, 16000, 44100).empty());
    EXPECT_EQ(Resampler::Convert(dc, 44100, 44100), dc);
    EXPECT_TRUE(Resampler::Convert(dc, 0, 44100).empty());
    EXPECT_TRUE(Resampler::Convert(dc, 16000, -1).empty());
    // 44100 / 16000 is about 2.76, so a single sample becomes three.
    EXPECT_EQ(Resampler::Convert({0.5f}, 16000, 44100).size(), 3u);
    // Rates with no small common step still convert, by the nearest of many phases.
    EXPECT_NEAR(Level(Resampler::Convert(Tone(1000, 16001, 1.0), 16001, 44100), 1000, 44100), 0.5, 0.01);
}

}  // namespace
}  // namespace tt
