#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "platform/render/GpuProbe.h"

namespace tt::test {
namespace {

size_t Threads() {
    size_t n = 0;
    for ([[maybe_unused]] const auto& t : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}

// The question is asked in another process: this one starts no video, no driver and no thread
// for it, whatever the answer.
TEST(GpuProbeTest, AskingLeavesThisProcessUntouched) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    const size_t before = Threads();
    GpuProbe::HasGpu();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_EQ(Threads(), before);
}

}  // namespace
}  // namespace tt::test
