/*
 * Checks who decides between software and GPU rendering: an explicit option beats SDL's render
 * driver hint, and the hint beats what the machine offers.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/render/RendererChoice.h"

namespace tt::test {
namespace {

TEST(RendererChoiceTest, TheCommandLineThenSdlsVariableThenTheMachineDecide) {
    using Asked = Options::RendererChoice;
    EXPECT_TRUE(RendererChoice::Decide(Asked::Software).software);
    EXPECT_FALSE(RendererChoice::Decide(Asked::Gpu).software);

    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    EXPECT_TRUE(RendererChoice::Decide(Asked::Auto).software);
    EXPECT_FALSE(RendererChoice::Decide(Asked::Gpu).software) << "the command line wins";
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    EXPECT_FALSE(RendererChoice::Decide(Asked::Auto).software);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");

    // The expected answer is asked of the machine itself, so the test holds with a GPU render node
    // and without one.
    const RendererChoice::Decision automatic = RendererChoice::Decide(Asked::Auto);
    EXPECT_EQ(automatic.software, !RendererChoice::HasGpuRenderNode()) << automatic.why;
}

}  // namespace
}  // namespace tt::test
