/*
 * Takes screenshots both through the automation command and straight from the presenter. It checks
 * the picture's size and colours, and that a failed save is reported with a usable reason.
 */
#include <SDL_image.h>

#include "RenderFixture.h"
#include "platform/ui/Image.h"
#include "platform/render/Renderer.h"

namespace tt::test {
namespace {

class ScreenshotTest : public RenderFixture {};

TEST_F(ScreenshotTest, HeadlessScreenshotIsAPngOfTheScreen) {
    MakeCamera(Color::Rgb(0x336699));
    Screen::SetSize(640, 480);
    const auto path = assets_ / "shot.png";
    Run("screenshot " + path.string());
    SDL_Surface* png = IMG_Load(path.string().c_str());
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, 640);
    EXPECT_EQ(png->h, 480);
    // Pixel reads four bytes per pixel, while a loaded PNG may have three.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_TRUE(Near(Pixel(rgba, 320, 240), 0x336699)) << Show(Pixel(rgba, 320, 240));
    // At 640 x 480 the design area is 360 high with bars of 60, so row 5 is letterbox and row 240
    // the middle.
    EXPECT_TRUE(Near(Pixel(rgba, 320, 5), Hex(Renderer::kLetterbox)));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
}

TEST_F(ScreenshotTest, AnUnwritablePathIsAFailureThatNamesIt) {
    MakeCamera();
    std::string error;
    EXPECT_FALSE(presenter->SaveScreenshot("/no/such/folder/shot.png", error));
    EXPECT_NE(error.find("/no/such/folder/shot.png"), std::string::npos) << error;
    EXPECT_FALSE(automation->ExecuteLine("screenshot /no/such/folder/shot.png").ok);
}

TEST_F(ScreenshotTest, AFullDiskIsAFailureWithTheReason) {
    MakeCamera();
    std::string error;
    // On Linux this device opens normally and then refuses every write, so the failure comes only
    // while the data is written.
    EXPECT_FALSE(presenter->SaveScreenshot("/dev/full", error));
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
    auto r = automation->ExecuteLine("screenshot /dev/full");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.json.rfind("{\"ok\":false", 0), 0u) << r.json;
}

}  // namespace
}  // namespace tt::test
