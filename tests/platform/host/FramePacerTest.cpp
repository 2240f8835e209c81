#include <gtest/gtest.h>

#include "platform/host/FramePacer.h"

namespace tt::test {
namespace {

constexpr double kFull = 1 / FramePacer::kFullRate, kSlow = 1 / FramePacer::kSlowRate;

// Frames at 60 a second from t = 0; `drew` and `input` say what each frame did.
FramePacer After(int frames, bool drew, bool input, double& t) {
    FramePacer p;
    for (int i = 0; i < frames; ++i, t += kFull) p.AfterFrame(t, drew, input && i == 0);
    return p;
}

TEST(FramePacerTest, SlowsDownOnlyWhenNothingNeedsTheFullRate) {
    struct Case {
        const char* what;
        int frames;
        bool drew, input, calm;
        double budget;
    } cases[] = {
        {"a moving game scene", 300, true, false, false, kFull},
        {"a game scene that stopped changing", 300, false, false, false, kSlow},
        {"a calm scene right after a touch", 60, true, true, true, kFull},
        {"a calm scene nobody touched for a while", 300, true, true, true, kSlow},
        {"two unchanged frames are not yet a still screen", 2, false, false, false, kFull},
    };
    for (const Case& c : cases) {
        double t = 0;
        FramePacer p = After(c.frames, c.drew, c.input, t);
        EXPECT_DOUBLE_EQ(p.Budget(c.calm, true), c.budget) << c.what;
    }
}

TEST(FramePacerTest, ATouchBringsTheFullRateBackAtOnce) {
    double t = 0;
    FramePacer p = After(300, false, false, t);
    ASSERT_DOUBLE_EQ(p.Budget(true, true), kSlow);
    p.AfterFrame(t, false, true);
    EXPECT_DOUBLE_EQ(p.Budget(true, true), kFull);
    EXPECT_DOUBLE_EQ(p.Budget(true, false), 0.1) << "in the background the loop barely runs";
}

}  // namespace
}  // namespace tt::test
