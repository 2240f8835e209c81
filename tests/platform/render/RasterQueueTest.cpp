#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/render/RasterQueue.h"

namespace tt::test {
namespace {

// The queue's contract holds the same with its worker thread and without (the browser build's
// main-thread mode): nothing is made before Start, results come back once each, a key waiting
// or unclaimed is not made twice, and a cancel frees what nobody took.
class RasterQueueTest : public ::testing::TestWithParam<bool> {
protected:
    static RasterQueue::Work Surface(std::atomic<int>& made) {
        return [&made] {
            ++made;
            return SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        };
    }
    static void WaitIdle(RasterQueue& q) {
        q.Start();
        while (!q.Idle()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    static void Free(std::vector<RasterQueue::Done>& done) {
        for (auto& d : done) SDL_FreeSurface(d.surface);
    }
};

TEST_P(RasterQueueTest, MakesEachKeyOnceUntilItsResultIsTaken) {
    RasterQueue q(GetParam());
    std::atomic<int> made{0};
    const RasterQueue::Key a{"ui/a", 64, false}, b{"ui/a", 64, true};
    q.Submit(a, Surface(made));
    q.Submit(b, Surface(made));
    q.Submit(a, Surface(made));  // queued: not twice
    EXPECT_FALSE(q.Idle());
    EXPECT_EQ(made.load(), 0) << "the frame that asked goes first";
    EXPECT_TRUE(q.TakeFinished().empty());
    WaitIdle(q);
    q.Submit(a, Surface(made));  // finished but not taken: still known
    WaitIdle(q);
    auto done = q.TakeFinished();
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(made.load(), 2);
    for (auto& d : done) EXPECT_NE(d.surface, nullptr);
    Free(done);

    q.Submit(a, Surface(made));  // taken: asking again makes it again
    WaitIdle(q);
    done = q.TakeFinished();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(made.load(), 3);
    Free(done);
}

// On the main thread only: SDL's error text on a thread it did not start is never freed, which
// the leak checker would report against the test.
TEST(RasterQueueMainThreadTest, AFailureComesBackWithItsReason) {
    RasterQueue q(false);
    q.Submit({"ui/broken", 32, false}, [] {
        SDL_SetError("no such sprite");
        return static_cast<SDL_Surface*>(nullptr);
    });
    q.Start();
    auto done = q.TakeFinished();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].surface, nullptr);
    EXPECT_EQ(done[0].error, "no such sprite");
}

TEST_P(RasterQueueTest, CancelDropsUnclaimedResultsAndForgetsTheirKeys) {
    RasterQueue q(GetParam());
    std::atomic<int> made{0};
    const RasterQueue::Key a{"ui/a", 64, false};
    q.Submit(a, Surface(made));
    WaitIdle(q);
    q.Cancel();  // frees the unclaimed surface (the leak checker would see it otherwise)
    EXPECT_TRUE(q.TakeFinished().empty());
    q.Submit(a, Surface(made));
    q.Cancel();  // and forgets what was queued
    q.Start();
    EXPECT_TRUE(q.Idle());
    q.Submit(a, Surface(made));
    WaitIdle(q);
    auto done = q.TakeFinished();
    EXPECT_EQ(done.size(), 1u);
    Free(done);
}

INSTANTIATE_TEST_SUITE_P(WorkerAndMainThread, RasterQueueTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Worker" : "MainThread"; });

}  // namespace
}  // namespace tt::test
