/*
 * Checks a clip's length, peak and sample clean-up, and its default sample rate.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <limits>

namespace tt {
namespace {

TEST(AudioClip, KnowsItsLengthAndKeepsSamplesInRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Four samples at 4 per second last 1 s; values beyond 1 are clamped and a NaN becomes 0.
    const AudioClip clip("beep", {0.5f, -2.0f, 3.0f, nan}, 4);
    EXPECT_EQ(clip.Name(), "beep");
    EXPECT_DOUBLE_EQ(clip.Length(), 1.0);
    EXPECT_EQ(clip.Samples(), (std::vector<float>{0.5f, -1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(clip.Peak(), 1.0f);

    // A rate of 0 gives way to the default.
    const AudioClip fallback("x", std::vector<float>(44100, 0.0f), 0);
    EXPECT_EQ(fallback.SampleRate(), AudioClip::kDefaultSampleRate);
    EXPECT_DOUBLE_EQ(fallback.Length(), 1.0);
    EXPECT_DOUBLE_EQ(AudioClip("empty", {}).Length(), 0.0);
}

}  // namespace
}  // namespace tt
