/*
 * Checks what ends up on screen and in which order, for world sprites and for UI elements. Three
 * tests draw a frame per case and compare sampled pixels with pure colours, which reveal the
 * topmost sprite or where each half of a two-coloured picture landed. The last one stops at the
 * DrawList and counts its commands. The cases reuse objects or the canvas, so each loop sets or
 * restores the state it depends on before it measures.
 */
#include "RenderFixture.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Image.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace tt::test {
namespace {

class DrawOrderTest : public RenderFixture {
protected:
    SpriteRenderer* Square(const std::string& name, const std::string& sprite, Vec2 at) {
        GameObject* go = world().Create(name);
        go->SetPosition({at.x, at.y, 0});
        go->SetLocalScale({1.5f, 1.5f, 1});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = sprite;
        return sr;
    }
};

TEST_F(DrawOrderTest, SortingDecidesWhichOverlappingSpriteIsOnTop) {
    AddSprite("test/red", Solid("#ff0000"));
    AddSprite("test/blue", Solid("#0000ff"));
    MakeCamera();
    // Centres 0.6 apart at scale 1.5 make the squares overlap around x = 0, while -0.9 and 0.9
    // show red and blue alone. Red is created first, so blue wins when layer, order and z all tie.
    SpriteRenderer* red = Square("Red", "test/red", {-0.3f, 0});
    SpriteRenderer* blue = Square("Blue", "test/blue", {0.3f, 0});
    struct Sorting {
        const char* layer;
        int order;
        float z;
    };
    struct Case {
        const char* what;
        Sorting red, blue;
        uint32_t top;
    };
    // The keys are compared in turn: sorting layer, then order, then z, then creation. Foreground
    // at order -5 therefore beats Default at order 50, and z counts once the first two are equal.
    const Case cases[] = {
        {"higher order in the same layer", {"Default", 1, 0}, {"Default", 0, 0}, 0xff0000},
        {"orders swapped", {"Default", 0, 0}, {"Default", 1, 0}, 0x0000ff},
        {"a later layer beats any order", {"Foreground", -5, 0}, {"Default", 50, 0}, 0xff0000},
        {"an earlier layer loses", {"Background", 9, 0}, {"Props", 0, 0}, 0x0000ff},
        {"nearer (smaller z) on top when layer and order tie", {"Default", 0, -1}, {"Default", 0, 1}, 0xff0000},
        {"the later created on top when all tie", {"Default", 0, 0}, {"Default", 0, 0}, 0x0000ff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto [sr, s] : {std::pair{red, c.red}, std::pair{blue, c.blue}}) {
            sr->sortingLayerName = s.layer;
            sr->sortingOrder = s.order;
            // Moves the square in depth alone; its x and y have to stay, or the overlap at the
            // origin would be lost.
            Vec3 p = sr->gameObject()->position();
            sr->gameObject()->SetPosition({p.x, p.y, s.z});
        }
        SDL_Surface* frame = Draw();
        EXPECT_TRUE(Near(WorldPixel(frame, {0, 0}), c.top)) << Show(WorldPixel(frame, {0, 0}));
        // The outer pixels prove that both squares were drawn, so the colour in the middle comes
        // from sorting and not from one of them being absent.
        EXPECT_TRUE(Near(WorldPixel(frame, {-0.9f, 0}), 0xff0000));
        EXPECT_TRUE(Near(WorldPixel(frame, {0.9f, 0}), 0x0000ff));
    }
}

TEST_F(DrawOrderTest, SpritesFollowTheirObjectsTurnScaleAndFlips) {
    AddSprite("test/halves", Halves());
    MakeCamera();
    GameObject* go = world().Create("Halves");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = "test/halves";
    struct Case {
        const char* what;
        float rotation;
        Vec3 scale;
        bool flipX, flipY;
        Vec2 redAt, blueAt;  // world points
    };
    // The unturned picture is red on the left and blue on the right. A turn of 90 degrees takes
    // the red probe from (-0.5, 0) to (0, -0.5), and 180 degrees takes it to (0.5, 0). A flip and
    // a negative scale each mirror the picture, so together they restore it.
    const Case cases[] = {
        {"as drawn", 0, {2, 2, 1}, false, false, {-0.5f, 0}, {0.5f, 0}},
        {"flipX", 0, {2, 2, 1}, true, false, {0.5f, 0}, {-0.5f, 0}},
        {"negative x scale", 0, {-2, 2, 1}, false, false, {0.5f, 0}, {-0.5f, 0}},
        {"flipX and negative scale cancel", 0, {-2, 2, 1}, true, false, {-0.5f, 0}, {0.5f, 0}},
        {"flipY keeps left and right", 0, {2, 2, 1}, false, true, {-0.5f, 0}, {0.5f, 0}},
        {"a quarter turn counter-clockwise", 90, {2, 2, 1}, false, false, {0, -0.5f}, {0, 0.5f}},
        {"half a turn", 180, {2, 2, 1}, false, false, {0.5f, 0}, {-0.5f, 0}},
        {"stretched wide", 0, {6, 1, 1}, false, false, {-2.5f, 0}, {2.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One object serves the whole table, so rotation, scale and both flips are written for
        // each case; a skipped one would leak in from the case before.
        go->SetLocalRotation(c.rotation);
        go->SetLocalScale(c.scale);
        sr->flipX = c.flipX;
        sr->flipY = c.flipY;
        SDL_Surface* frame = Draw();
        EXPECT_TRUE(Near(WorldPixel(frame, c.redAt), 0xff0000)) << Show(WorldPixel(frame, c.redAt));
        EXPECT_TRUE(Near(WorldPixel(frame, c.blueAt), 0x0000ff)) << Show(WorldPixel(frame, c.blueAt));
    }
}

TEST_F(DrawOrderTest, UiElementsFollowTheirParentsTurnAndScale) {
    AddSprite("test/halves", Halves());
    AddSprite("test/wide", "<rect x=\"0\" y=\"0\" width=\"200\" height=\"100\" fill=\"#00ff00\"/>", 200, 100);
    MakeCamera();
    GameObject* canvas = MakeCanvas();
    GameObject* panel = UiBox(canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    // The picture is a child of the panel, and the cases transform the panel alone, so a changed
    // picture proves that the parent's transform is inherited.
    auto* image = UiBox(panel, "Picture", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100})->AddComponent<Image>();
    image->sprite = "test/halves";
    const Vec2 c{640, 360};
    struct Case {
        const char* what;
        float rotation;
        Vec3 scale;
        Vec2 redAt, blueAt;  // design offsets from the centre
    };
    // The picture reaches 50 from the centre, so the doubled case probes at 80, a point that is
    // covered once the scale has been applied. A probe at 30 would pass with or without it.
    const Case cases[] = {
        {"as laid out", 0, {1, 1, 1}, {-30, 0}, {30, 0}},
        {"parent turned a quarter", 90, {1, 1, 1}, {0, -30}, {0, 30}},
        {"parent mirrored", 0, {-1, 1, 1}, {30, 0}, {-30, 0}},
        {"parent doubled", 0, {2, 2, 1}, {-80, 0}, {80, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        panel->SetLocalRotation(k.rotation);
        panel->SetLocalScale(k.scale);
        SDL_Surface* frame = Draw();
        EXPECT_TRUE(Near(DesignPixel(frame, c + k.redAt), 0xff0000)) << Show(DesignPixel(frame, c + k.redAt));
        EXPECT_TRUE(Near(DesignPixel(frame, c + k.blueAt), 0x0000ff)) << Show(DesignPixel(frame, c + k.blueAt));
    }
    // A 2:1 sprite kept in shape inside a square: bands above and below stay empty.
    panel->SetLocalScale({1, 1, 1});
    panel->SetLocalRotation(0);
    image->sprite = "test/wide";
    image->preserveAspect = true;
    SDL_Surface* frame = Draw();
    // A 200 by 100 sprite fits the 100 by 100 box as 100 by 50, reaching 25 above and below the
    // centre. So (45, 20) is green, while (0, 40) lies inside the box but shows the background.
    EXPECT_TRUE(Near(DesignPixel(frame, c + Vec2{45, 20}), 0x00ff00)) << Show(DesignPixel(frame, c + Vec2{45, 20}));
    EXPECT_TRUE(Near(DesignPixel(frame, c + Vec2{0, 40}), 0x000000)) << Show(DesignPixel(frame, c + Vec2{0, 40}));
}

TEST_F(DrawOrderTest, InactiveDisabledAndOffScreenThingsAreLeftOut) {
    AddSprite("test/red", Solid("#ff0000"));
    MakeCamera();
    GameObject* canvas = MakeCanvas();
    struct Case {
        const char* what;
        std::function<void(GameObject* sprite, GameObject* label)> change;
    };
    // The sprite is not a child of the canvas, so switching off the canvas hides just the label;
    // the second case therefore deactivates the sprite separately.
    const Case cases[] = {
        {"inactive objects", [](GameObject* s, GameObject* l) { s->SetActive(false), l->SetActive(false); }},
        {"inactive parent", [&](GameObject* s, GameObject* l) { canvas->SetActive(false), s->SetActive(false); }},
        {"disabled components",
         [](GameObject* s, GameObject* l) {
             s->GetComponent<SpriteRenderer>()->enabled = false;
             l->GetComponent<Image>()->enabled = false;
             // The label carries both an Image and a Text, and each gives a command of its own, so
             // both must be switched off for the list to become empty.
             l->GetComponent<Text>()->enabled = false;
         }},
        {"fully transparent",
         [](GameObject* s, GameObject* l) {
             s->GetComponent<SpriteRenderer>()->color.a = 0;
             l->GetComponent<Image>()->color.a = 0;
             l->GetComponent<Text>()->color.a = 0;
         }},
        {"outside the view", [](GameObject* s, GameObject* l) {
             s->SetPosition({30, 0, 0});
             l->GetComponent<RectTransform>()->anchoredPosition = {0, -2000};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The inactive parent case leaves the canvas switched off, which would hide the next
        // case's label from the first count.
        canvas->SetActive(true);
        GameObject* sprite = world().Create("Sprite");
        sprite->AddComponent<SpriteRenderer>()->sprite = "test/red";
        GameObject* label = UiBox(canvas, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 80});
        label->AddComponent<Image>();
        label->AddComponent<Text>()->text = "hello";
        DrawList list;
        list.Build();
        // Without this count, an empty list after the change could also mean that nothing was
        // drawn to begin with. It also stops the test if something from an earlier case is left
        // over.
        ASSERT_EQ(list.commands.size(), 3u) << "sprite, image and text before the change";
        c.change(sprite, label);
        // Builds into the same list again, so Build has to replace the earlier three commands and
        // not add to them.
        list.Build();
        EXPECT_TRUE(list.commands.empty()) << list.commands.size() << " left";
        world().Destroy(sprite);
        world().Destroy(label);
        // Lets the destroyed pair leave the world before the next case counts its own three
        // commands; the canvas stays.
        Frames(1);
    }
}

}  // namespace
}  // namespace tt::test
