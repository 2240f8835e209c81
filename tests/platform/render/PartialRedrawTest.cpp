#include <chrono>
#include <cmath>
#include <thread>

#include "RenderFixture.h"
#include "SoftwareTarget.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "scenes/SceneRegistry.h"

namespace tt::test {
namespace {

// A frame drawn over the one before, where it changed, must come out exactly as the same frame
// drawn whole: any pixel a region misses, or samples differently, shows up here.
class PartialRedrawTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // Narrow stripes and soft edges show any change in how a sprite is sampled.
        std::string stripes;
        for (int i = 0; i < 40; ++i)
            stripes += "<rect x=\"" + std::to_string(i * 4) + "\" y=\"0\" width=\"2\" height=\"90\" fill=\"#" +
                       (i % 3 ? std::string("3a7bd5") : std::string("f5d742")) + "\"/>";
        AddSprite("test/sky", stripes + "<circle cx=\"80\" cy=\"45\" r=\"30\" fill=\"#e94f37\" opacity=\"0.6\"/>", 160, 90);
        AddSprite("test/halves", Halves());
        AddSprite("test/ring", "<circle cx=\"50\" cy=\"50\" r=\"40\" fill=\"none\" stroke=\"#2e8b57\" stroke-width=\"12\"/>");
        AddSprite("test/solid", Solid("#8844cc"));
    }

    GameObject* Sprite(const std::string& name, const std::string& sprite, Vec3 at, float scale, int order) {
        GameObject* go = world().Create(name);
        go->SetPosition(at);
        go->SetLocalScale({scale, scale, 1});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = sprite;
        sr->sortingOrder = order;
        return go;
    }

    // Sprites and labels that move, grow, turn, fade, flip, appear and go away.
    void BuildScene() {
        MakeCamera(Color::Rgb(0x204060));
        Sprite("Sky", "test/sky", {0.1f, 0, 0}, 10.37f, 0);
        mover = Sprite("Mover", "test/halves", {-6, 0, 0}, 1.3f, 2);
        grower = Sprite("Grower", "test/ring", {2, 1.5f, 0}, 1, 3);
        spinner = Sprite("Spinner", "test/halves", {4, -2, 0}, 1.7f, 1);
        blinker = Sprite("Blinker", "test/solid", {-2, -2.5f, 0}, 1.1f, 4);
        Sprite("Still", "test/ring", {-4.5f, 0.3f, 0}, 2.2f, 1);
        drifter = Sprite("Drifter", "test/halves", {-1, 2.2f, 0}, 0.9f, 5);
        breather = Sprite("Breather", "test/ring", {5.5f, 2.5f, 0}, 1.2f, 2);
        GameObject* canvas = MakeCanvas();
        panel = UiBox(canvas, "Panel", {0, 0}, {0.5f, 0.5f}, {200, 500}, {180, 110});
        panel->AddComponent<Image>()->cornerRadius = 18;
        panel->GetComponent<Image>()->color = Color::Rgb(0xfff3c4, 0.85f);
        score = UiBox(panel, "Score", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {160, 60})->AddComponent<Text>();
        score->fontSize = 34;
        score->outlineWidth = 2;
        score->outlineColor = Color::Rgb(0xffffff);
        bar = UiBox(canvas, "Bar", {0.5f, 0}, {0.5f, 0.5f}, {0, 120}, {300, 24});
        bar->AddComponent<Image>()->color = Color::Rgb(0xcc3355);
        badge = UiBox(canvas, "Badge", {1, 1}, {1, 1}, {-40, -40}, {140, 140});
        badge->AddComponent<Image>()->sprite = "test/ring";
        hint = UiBox(canvas, "Hint", {0.5f, 1}, {0.5f, 1}, {0, -60}, {500, 80})->AddComponent<Text>();
        hint->fontSize = 40;
    }

    void Animate(int k) {
        mover->SetPosition({-6 + 0.31f * k, std::sin(k * 0.3f), 0});
        drifter->SetPosition({-1 + 0.0037f * k, 2.2f - 0.0029f * k, 0});  // less than a pixel a frame
        breather->SetLocalScale({1.2f + 0.0041f * k, 1.2f + 0.0041f * k, 1});  // likewise
        float s = 0.8f + 0.37f * std::sin(k * 0.2f);
        grower->SetLocalScale({s, s, 1});
        spinner->SetLocalRotation(7.f * k);
        spinner->GetComponent<SpriteRenderer>()->flipX = k % 8 < 4;
        blinker->SetActive(k % 6 < 3);
        panel->GetComponent<RectTransform>()->anchoredPosition = {200.f + 9 * k, 500.f - 2 * k};
        score->text = "Score " + std::to_string(k / 3);
        bar->SetLocalRotation(5.f * k);
        badge->GetComponent<Image>()->color.a = 0.5f + 0.5f * std::cos(k * 0.4f);
        hint->text = k % 10 < 5 ? "Tap the balloons!" : "";
    }

    // Draws frames whole on one target and over the last one on another, comparing each.
    void Play(int width, int height, Uint32 format, int frames, bool copies = true) {
        Screen::SetSize(width, height);
        SoftwareTarget whole(width, height, format), over(width, height, format);
        whole.renderer->textures().SetExactSizes(copies);
        over.renderer->textures().SetExactSizes(copies);
        DrawList list, shown;
        int partial = 0;
        for (int k = 0; k < frames; ++k) {
            SCOPED_TRACE("frame " + std::to_string(k));
            Animate(k);
            list.Build();
            whole.renderer->Draw(list);
            over.renderer->Draw(list, k ? &shown : nullptr);
            partial += !over.renderer->drewWhole();
            PixelDifference d = PixelDifference::Of(whole.Drawn(), over.Drawn());
            ASSERT_EQ(d.pixels, 0) << d;
            std::swap(list, shown);
        }
        // Otherwise this compared whole frames with whole frames.
        EXPECT_GT(partial, frames / 2);
    }

    GameObject *mover = nullptr, *drifter = nullptr, *breather = nullptr, *grower = nullptr, *spinner = nullptr, *blinker = nullptr;
    GameObject *panel = nullptr, *bar = nullptr, *badge = nullptr;
    Text *score = nullptr, *hint = nullptr;
};

TEST_F(PartialRedrawTest, FramesDrawnOverTheLastAreExactlyWholeFrames) {
    BuildScene();
    struct Case {
        int width, height;
        Uint32 format;
        bool copies = true;
    };
    const Case cases[] = {
        {1280, 720, SDL_PIXELFORMAT_RGB888},         // a window's own pixels
        {1000, 700, SDL_PIXELFORMAT_RGBA32},         // letterboxed
        {853, 480, SDL_PIXELFORMAT_RGB888},          // fractional pixels per design unit
        {1280, 720, SDL_PIXELFORMAT_RGB888, false},  // every scaled sprite drawn scaled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.copies ? "" : " without copies"));
        Play(c.width, c.height, c.format, 36, c.copies);
    }
}

// On a window's RGB888 pixels solid sprites are kept without alpha; they must look as they do
// kept with it: turned (the corners stay clear), tinted, faded and stretched. SDL fades a sprite
// without alpha by its own arithmetic, which may round a level apart.
TEST_F(PartialRedrawTest, SolidSpritesKeptWithoutAlphaLookTheSame) {
    BuildScene();
    Sprite("Turned", "test/solid", {3, 2.5f, 0}, 1.4f, 6)->SetLocalRotation(30);
    Sprite("Tinted", "test/solid", {-5.5f, 2.5f, 0}, 0.8f, 6)->GetComponent<SpriteRenderer>()->color = Color::Rgb(0x88ff88);
    Sprite("Faded", "test/solid", {-3, -1, 0}, 1.2f, 6)->GetComponent<SpriteRenderer>()->color.a = 0.5f;
    Sprite("Stretched", "test/solid", {0.5f, -3, 0}, 2.37f, 6);
    SoftwareTarget told(1280, 720, SDL_PIXELFORMAT_RGB888), untold(1280, 720, SDL_PIXELFORMAT_RGB888, false);
    DrawList list, shown;
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE("frame " + std::to_string(k));
        Animate(k);
        list.Build();
        told.renderer->Draw(list, k ? &shown : nullptr);
        untold.renderer->Draw(list, k ? &shown : nullptr);
        PixelDifference d = PixelDifference::Of(told.Drawn(), untold.Drawn());
        ASSERT_LE(d.worst, 1) << d;
        std::swap(list, shown);
    }
    Uint32 format = 0;
    SDL_Texture* solid = told.renderer->textures().Get("test/solid", {64, 64});
    ASSERT_TRUE(solid);
    SDL_QueryTexture(solid, &format, nullptr, nullptr, nullptr);
    EXPECT_EQ(format, static_cast<Uint32>(SDL_PIXELFORMAT_RGB888));
}

TEST_F(PartialRedrawTest, NothingChangedDrawsNothingAndAnyChangeDrawsLittle) {
    BuildScene();
    Animate(0);
    SoftwareTarget target(1280, 720, SDL_PIXELFORMAT_RGB888);
    DrawList first, second;
    first.Build();
    target.renderer->Draw(first);
    auto next = [&] {
        std::swap(first, second);
        first.Build();
        target.renderer->Draw(first, &second);
    };
    next();
    EXPECT_FALSE(target.renderer->drewWhole());
    EXPECT_TRUE(target.renderer->changed().empty());
    EXPECT_EQ(target.renderer->step(), 0);
    for (int k = 0; k < 8; ++k) next();  // steady sprites get their exact-size copies
    ASSERT_TRUE(target.renderer->changed().empty());

    // A pixel's move is a creep; the pacer may draw such frames less often.
    const float pixel = 1 / (Camera::main()->WorldToScreenPoint({1, 0, 0}) - Camera::main()->WorldToScreenPoint({0, 0, 0})).x;
    drifter->SetPosition(drifter->position() + Vec3{pixel, 0, 0});
    next();
    EXPECT_GE(target.renderer->step(), 1);
    EXPECT_LE(target.renderer->step(), 2);

    grower->SetLocalScale({0.9f, 0.9f, 1});
    next();
    ASSERT_FALSE(target.renderer->drewWhole());
    ASSERT_EQ(target.renderer->changed().size(), 1u);
    PixelRect r = target.renderer->changed()[0];
    Vec2 centre = Camera::main()->WorldToScreenPoint({2, 1.5f, 0});
    EXPECT_TRUE(r.Contains({int(centre.x) - 30, int(centre.y) - 30, int(centre.x) + 30, int(centre.y) + 30}));
    EXPECT_LT(r.Area(), 1280 * 720 / 10);
    EXPECT_GT(target.renderer->step(), 2);

    // A sprite drawn scaled (here without exact-size copies, as past their budget) that grows by
    // a fraction of a pixel keeps its whole-pixel rectangle, and so its pixels.
    target.renderer->textures().SetExactSizes(false);
    for (int k = 0; k < 8; ++k) next();
    ASSERT_TRUE(target.renderer->changed().empty());
    breather->SetLocalScale({1.2004f, 1.2004f, 1});
    next();
    EXPECT_FALSE(target.renderer->drewWhole());
    EXPECT_TRUE(target.renderer->changed().empty());
}

TEST_F(PartialRedrawTest, ASpriteDrawnFromAStandInIsDrawnAgainOnceItsSizeArrives) {
    BuildScene();
    Animate(0);
    SoftwareTarget reference(1280, 720, SDL_PIXELFORMAT_RGB888), window(1280, 720, SDL_PIXELFORMAT_RGB888);
    window.renderer->SetLazyRasterising(true);
    DrawList list, shown;
    auto next = [&] {
        std::swap(list, shown);
        list.Build();
        window.renderer->Draw(list, &shown);
    };
    auto untilRightSizes = [&] {
        for (int i = 0; i < 500 && window.renderer->NeedsAnotherFrame(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            next();
        }
        ASSERT_FALSE(window.renderer->NeedsAnotherFrame());
    };
    list.Build();
    window.renderer->Draw(list);
    untilRightSizes();
    for (int i = 0; i <= TextureCache::kSteadyFrames; ++i) next();  // exact copies made
    // A new size for a sprite the window holds: a stand-in now, the right one from the worker.
    grower->SetLocalScale({2.6f, 2.6f, 1});
    next();
    EXPECT_TRUE(window.renderer->NeedsAnotherFrame());
    untilRightSizes();
    EXPECT_FALSE(window.renderer->drewWhole());
    reference.renderer->Draw(list);
    PixelDifference d = PixelDifference::Of(reference.Drawn(), window.Drawn());
    EXPECT_EQ(d.pixels, 0) << d;
}

// The game's own lively screens, with their art, played for a few seconds.
class LivelyScreenTest : public EngineFixture {};

TEST_F(LivelyScreenTest, ScreensDrawnOverTheLastMatchWholeFrames) {
    RegisterAllScenes();
    for (const char* scene : {"menuscreen", "archery"}) {
        SCOPED_TRACE(scene);
        SceneManager::LoadNow(scene);
        SoftwareTarget whole(1280, 720, SDL_PIXELFORMAT_RGB888), over(1280, 720, SDL_PIXELFORMAT_RGB888);
        DrawList list, shown;
        int partial = 0;
        for (int k = 0; k < 100; ++k) {
            Frames(1);
            list.Build();
            whole.renderer->Draw(list);
            over.renderer->Draw(list, k ? &shown : nullptr);
            partial += !over.renderer->drewWhole();
            PixelDifference d = PixelDifference::Of(whole.Drawn(), over.Drawn());
            ASSERT_EQ(d.pixels, 0) << "frame " << k << ": " << d;
            std::swap(list, shown);
        }
        EXPECT_GT(partial, 50);
    }
}

}  // namespace
}  // namespace tt::test
