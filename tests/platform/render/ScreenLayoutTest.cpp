/*
 * Checks how the window, the 1280 x 720 design area and the world map onto each other at several
 * window shapes. The table holds the expected scale and offset for each shape. One test checks the
 * numbers and the conversions between points; the others draw frames and read pixels just inside
 * and just outside the edges of the design area.
 */
#include "RenderFixture.h"
#include "platform/ui/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace tt::test {
namespace {

class ScreenLayoutTest : public RenderFixture {};

struct WindowShape {
    const char* name;
    int width, height;
    // The smaller of width / 1280 and height / 720, so the whole design area fits. For 1024 x 768
    // that is min(0.8, 1.07) = 0.8; the area is then 576 high and (768 - 576) / 2 = 96 pixels
    // remain above it.
    float pixelsPerUnit;
    Vec2 origin;  // top-left of the design area in the window
};
const WindowShape kShapes[] = {
    {"16:9", 1920, 1080, 1.5f, {0, 0}},
    {"4:3", 1024, 768, 0.8f, {0, 96}},
    {"21:9", 2560, 1080, 1.5f, {320, 0}},
    {"tall phone", 1080, 2340, 0.84375f, {0, 866.25f}},
};

TEST_F(ScreenLayoutTest, ScreenAndWorldPointsAgreeAtEveryWindowShape) {
    Camera* cam = MakeCamera();
    // Away from the world's origin, so a conversion that ignored the camera's position would fail.
    cam->gameObject()->SetPosition({2, 1, -10});
    for (const WindowShape& w : kShapes) {
        SCOPED_TRACE(w.name);
        Screen::SetSize(w.width, w.height);
        Rect vp = Screen::DesignViewport();
        EXPECT_NEAR(Screen::PixelsPerDesignUnit(), w.pixelsPerUnit, 1e-4);
        EXPECT_NEAR(vp.min.x, w.origin.x, 0.01);
        EXPECT_NEAR(vp.min.y, w.origin.y, 0.01);
        // 10 world units over the design height, centred on the camera, whatever the window.
        Vec3 corner = cam->ScreenToWorldPoint(vp.min);
        // 720 design units over 10 world units make 72 per world unit, so the left edge lies 640 /
        // 72 = 8.89 units left of the camera.
        EXPECT_NEAR(corner.x, 2 - 640.f / 72, 1e-3);
        // Window y grows downwards and world y upwards: the smallest window y is the top edge, 5
        // units above the camera.
        EXPECT_NEAR(corner.y, 1 + 5, 1e-3);
        Vec3 middle = cam->ScreenToWorldPoint({w.width / 2.f, w.height / 2.f});
        EXPECT_NEAR(middle.x, 2, 1e-3);
        EXPECT_NEAR(middle.y, 1, 1e-3);
        Vec3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint({-3.5f, 4.25f, 0}));
        EXPECT_NEAR(back.x, -3.5f, 1e-3);
        EXPECT_NEAR(back.y, 4.25f, 1e-3);
    }
}

TEST_F(ScreenLayoutTest, LetterboxSurroundsTheDesignAreaAndTheWorldStaysInside) {
    AddSprite("test/red", Solid("#ff0000"));
    MakeCamera(Color::Rgb(0x00ff00));
    GameObject* huge = world().Create("Huge");
    // The view is about 17.8 x 10 world units, so the sprite reaches past it on every side and
    // would paint the bars if it were not clipped. Green inside the area would mean the sprite
    // does not cover it.
    huge->SetLocalScale({60, 60, 1});  // far bigger than the view
    huge->AddComponent<SpriteRenderer>()->sprite = "test/red";
    const uint32_t letterbox = Hex(Renderer::kLetterbox);
    for (const WindowShape& w : kShapes) {
        SCOPED_TRACE(w.name);
        // Half the size keeps the shape and halves the offsets too: the 4:3 bars are 48 pixels
        // high here.
        Screen::SetSize(w.width / 2, w.height / 2);
        SDL_Surface* s = Draw();
        ASSERT_TRUE(s);
        ASSERT_EQ(s->w, w.width / 2);
        Rect vp = Screen::DesignViewport();
        Vec2 mid = vp.Center();
        // Read a little inside the corners, because the area's edge can fall between pixels, as at
        // 433.125 for the tall phone.
        EXPECT_TRUE(Near(Pixel(s, int(vp.min.x) + 2, int(vp.min.y) + 2), 0xff0000));
        EXPECT_TRUE(Near(Pixel(s, int(vp.max.x) - 3, int(vp.max.y) - 3), 0xff0000));
        // Only shapes with bars at the sides are checked here. At least 3 pixels of bar keep the
        // points 2 outside within the window.
        if (vp.min.x >= 3) {
            EXPECT_TRUE(Near(Pixel(s, int(vp.min.x) - 2, int(mid.y)), letterbox)) << Show(Pixel(s, int(vp.min.x) - 2, int(mid.y)));
            EXPECT_TRUE(Near(Pixel(s, int(vp.max.x) + 1, int(mid.y)), letterbox));
        }
        if (vp.min.y >= 3) {
            EXPECT_TRUE(Near(Pixel(s, int(mid.x), int(vp.min.y) - 2), letterbox));
            EXPECT_TRUE(Near(Pixel(s, int(mid.x), int(vp.max.y) + 1), letterbox));
        }
    }
}

TEST_F(ScreenLayoutTest, TopRightAnchoredElementSitsInTheDesignAreaCorner) {
    MakeCamera(Color::Rgb(0x000000));
    GameObject* canvas = MakeCanvas();
    UiBox(canvas, "Corner", {1, 1}, {1, 1}, {0, 0}, {100, 100})->AddComponent<Image>()->color = Color::Rgb(0xff0000);
    // One canvas is drawn at all three sizes, so its layout has to follow the window.
    for (const WindowShape& w : {kShapes[0], kShapes[1], kShapes[2]}) {
        SCOPED_TRACE(w.name);
        Screen::SetSize(w.width, w.height);
        SDL_Surface* s = Draw();
        Rect vp = Screen::DesignViewport();
        // The box's side in pixels: 150 at 1920 x 1080, 80 at 1024 x 768. The points lie 4 pixels
        // to either side of its edges.
        float side = 100 * Screen::PixelsPerDesignUnit();
        int right = int(vp.max.x), top = int(vp.min.y);
        EXPECT_TRUE(Near(Pixel(s, right - 4, top + 4), 0xff0000)) << Show(Pixel(s, right - 4, top + 4));
        EXPECT_TRUE(Near(Pixel(s, right - int(side) + 4, top + int(side) - 4), 0xff0000));
        EXPECT_TRUE(Near(Pixel(s, right - int(side) - 4, top + 4), 0x000000));
        EXPECT_TRUE(Near(Pixel(s, right - 4, top + int(side) + 4), 0x000000));
        if (vp.min.y >= 3) {
            EXPECT_TRUE(Near(Pixel(s, right - 4, top - 3), Hex(Renderer::kLetterbox)));
        }
        if (vp.max.x + 3 < w.width) {
            EXPECT_TRUE(Near(Pixel(s, right + 3, top + 4), Hex(Renderer::kLetterbox)));
        }
    }
}

}  // namespace
}  // namespace tt::test
