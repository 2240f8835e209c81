/*
 * Feeds made-up frames to the pacer and checks the time budget it grants the next one. No real
 * clock is involved: a helper advances a time value by hand and returns a pacer with that history,
 * which the tests then question or feed further. The budget depends on that history and on two
 * flags given with the question: whether the scene is calm and whether the app is in the
 * foreground.
 */
#include <gtest/gtest.h>

#include "platform/host/FramePacer.h"

namespace tt::test {
namespace {

// Budgets are seconds per frame, so a lower rate means a larger number.
constexpr double kFull = 1 / FramePacer::kFullRate, kSlow = 1 / FramePacer::kSlowRate,
                 kGentle = 1 / FramePacer::kGentleRate;
constexpr int kUnknown = FramePacer::kUnknownStep;

// Frames at 60 a second from t = 0; `drew`, `input` and `step` say what each frame did.
FramePacer After(int frames, bool drew, bool input, double& t, int step = kUnknown) {
    FramePacer p;
    // Input counts on the first frame only, so 300 frames leave the touch about 5 s old and 60
    // frames about 1 s. The caller's t ends one frame past the last one fed, ready to continue
    // from.
    for (int i = 0; i < frames; ++i, t += kFull) p.AfterFrame(t, drew, input && i == 0, step);
    return p;
}

TEST(FramePacerTest, SlowsDownOnlyWhenNothingNeedsTheFullRate) {
    struct Case {
        const char* what;
        int frames;
        bool drew, input, calm;
        int step;
        double budget;
    } cases[] = {
        {"a moving game scene", 300, true, false, false, kUnknown, kFull},
        {"a game scene that stopped changing", 300, false, false, false, kUnknown, kSlow},
        {"a game scene whose motion creeps", 300, true, false, false, 1, kFull},
        {"a calm scene right after a touch", 60, true, true, true, 1, kFull},
        {"a calm scene nobody touched for a while", 300, true, true, true, 4, kSlow},
        {"... drawn by a renderer that cannot tell how far things moved", 300, true, true, true, kUnknown, kSlow},
        {"... where the motion creeps", 300, true, true, true, 1, kGentle},
        {"... where nothing moves", 300, false, true, true, kUnknown, kGentle},
        {"two unchanged frames are not yet a still screen", 2, false, false, false, kUnknown, kFull},
    };
    for (const Case& c : cases) {
        double t = 0;
        FramePacer p = After(c.frames, c.drew, c.input, t, c.step);
        EXPECT_DOUBLE_EQ(p.Budget(c.calm, true), c.budget) << c.what;
    }
}

TEST(FramePacerTest, CreepingKeepsTheGentleRateUntilSomethingMovesFaster) {
    double t = 0;
    FramePacer p = After(300, true, false, t, 1);
    ASSERT_DOUBLE_EQ(p.Budget(true, true), kGentle);
    // Twice the pixels in a frame twice as long is the same speed: the rate stays.
    const struct {
        int step;
        double budget;
    } frames[] = {{2, kGentle}, {3, kSlow}, {2, kSlow}, {1, kGentle}, {0, kGentle}};
    // The order matters because the answer depends on the rate already held: a step of 2 stays
    // gentle at first, but after the 3 has raised the rate the same 2 keeps it slow, and only a 1
    // brings gentle back.
    for (const auto& f : frames) {
        p.AfterFrame(t += kGentle, true, false, f.step);
        EXPECT_DOUBLE_EQ(p.Budget(true, true), f.budget) << "after a step of " << f.step;
    }
    // Game time takes a gentle frame whole, and still caps a hitch in a full-rate one.
    EXPECT_GE(FramePacer::FrameCap(kGentle), kGentle);
    EXPECT_DOUBLE_EQ(FramePacer::FrameCap(kFull), GameTime::kMaxFrame);
}

TEST(FramePacerTest, ATouchBringsTheFullRateBackAtOnce) {
    double t = 0;
    FramePacer p = After(300, false, false, t);
    ASSERT_DOUBLE_EQ(p.Budget(true, true), kGentle);
    ASSERT_DOUBLE_EQ(p.Budget(false, true), kSlow);
    // Nothing is drawn in this frame, so the touch alone must lift the rate.
    p.AfterFrame(t, false, true);
    EXPECT_DOUBLE_EQ(p.Budget(true, true), kFull);
    EXPECT_DOUBLE_EQ(p.Budget(true, false), 0.1) << "in the background the loop barely runs";
}

}  // namespace
}  // namespace tt::test
