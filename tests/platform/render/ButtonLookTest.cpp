/*
 * Checks how a button's state shows in drawn pixels and whether taps reach its click action. SetUp
 * builds a red button with a blue icon as its child on a black background, so a tint or scale that
 * reaches both is visible in two colours. The tests change the state, draw a frame and sample it
 * at offsets from the centre.
 */
#include "RenderFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace tt::test {
namespace {

class ButtonLookTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        MakeCamera(Color::Rgb(0x000000));
        GameObject* canvas = MakeCanvas();
        GameObject* go = UiBox(canvas, "TheButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
        go->AddComponent<Image>()->color = Color::Rgb(0xff0000);
        button = go->AddComponent<Button>();
        button->onClick.push_back(Action::Free("Count", [this] { ++clicks; }));
        UiBox(go, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 60})->AddComponent<Image>()->color =
            Color::Rgb(0x0000ff);
        Frames(1);
    }
    Button* button = nullptr;
    int clicks = 0;
    const Vec2 center{640, 360};
};

TEST_F(ButtonLookTest, NonInteractableButtonIgnoresATapAndLooksDimmed) {
    button->interactable = false;
    Run("tap TheButton");
    EXPECT_EQ(clicks, 0);
    SDL_Surface* s = Draw();
    // Half transparent and mostly grey: neither red nor blue stays pure. The icon is seen
    // over the dimmed button.
    Rgba ring = DesignPixel(s, center + Vec2{70, 0}), icon = DesignPixel(s, center);
    EXPECT_TRUE(Near(ring, 0x3c1c1c, 12)) << Show(ring);
    // Half of the ring colour 0x3c1c1c is (30, 14, 14), so the icon adds about (11, 11, 43) on top
    // to give 0x291939.
    EXPECT_TRUE(Near(icon, 0x291939, 12)) << Show(icon);

    button->interactable = true;
    Run("tap TheButton");
    EXPECT_EQ(clicks, 1);
    s = Draw();
    EXPECT_TRUE(Near(DesignPixel(s, center + Vec2{70, 0}), 0xff0000));
    EXPECT_TRUE(Near(DesignPixel(s, center), 0x0000ff));
}

TEST_F(ButtonLookTest, PressedButtonAndItsChildrenDrawDarkerAndSmaller) {
    Run("press TheButton");
    SDL_Surface* s = Draw();
    // 0xcc is 204, which is 80 % of 255. The icon darkens by the same factor as the button.
    EXPECT_TRUE(Near(DesignPixel(s, center + Vec2{70, 0}), 0xcc0000)) << Show(DesignPixel(s, center + Vec2{70, 0}));
    EXPECT_TRUE(Near(DesignPixel(s, center), 0x0000cc)) << Show(DesignPixel(s, center));
    // Shrunk by 5 % about its centre: the outermost band of the button is uncovered.
    EXPECT_TRUE(Near(DesignPixel(s, center + Vec2{97, 0}), 0x000000)) << Show(DesignPixel(s, center + Vec2{97, 0}));
    // Half the width is 100 and shrinks to 95, so 97 is outside the pressed button but inside the
    // released one. The second axis shows that the height shrinks too.
    EXPECT_TRUE(Near(DesignPixel(s, center + Vec2{0, -97}), 0x000000));
    Run("release");
    s = Draw();
    EXPECT_TRUE(Near(DesignPixel(s, center + Vec2{97, 0}), 0xff0000));
    EXPECT_TRUE(Near(DesignPixel(s, center), 0x0000ff));
}

}  // namespace
}  // namespace tt::test
