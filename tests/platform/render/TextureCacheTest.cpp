/*
 * Checks which texture size a sprite is drawn from, how often it is rasterised and how long the
 * result is kept. Some tests draw a scene through the presenter and read pixels back; others drive
 * a TextureCache by hand, where BeginFrame marks each new frame before Fetch. Sprites are
 * rasterised at bucket sizes, and with exact sizes on the cache also makes copies at the drawn
 * size, within a budget. Failures show up as log lines and placeholder colours.
 */
#include <algorithm>

#include "RenderFixture.h"
#include "SoftwareTarget.h"
#include "platform/ui/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace tt::test {
namespace {

class TextureCacheTest : public RenderFixture {
protected:
    // The scale is the sprite's width in world units for the square test sprites: at scale 2 it
    // covers 144 pixels, so one unit is 72.
    GameObject* SpriteAt(const std::string& sprite, Vec2 at, float scale) {
        GameObject* go = world().Create("Sprite");
        go->SetPosition({at.x, at.y, 0});
        go->SetLocalScale({scale, scale, 1});
        go->AddComponent<SpriteRenderer>()->sprite = sprite;
        return go;
    }
    size_t Rasterised() { return presenter->renderer()->textures().rasterisations(); }
    // Counts lines, not occurrences, so a message that names the file twice still counts once.
    static int LinesMentioning(const std::string& what) {
        const auto& lines = Log::Captured();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(what) != std::string::npos;
        }));
    }
    // Any of the three colours will do, so a check does not depend on which part of the
    // placeholder the sampled point hits. Black is not among them, which is why these tests clear
    // to black: an undrawn sprite fails.
    static bool IsPlaceholder(Rgba p) { return Near(p, 0xff00ff) || Near(p, 0xffffff) || Near(p, 0x3b2a4a); }
};

TEST(TextureBucketTest, BucketsCoverTheSizeWithoutMuchToSpare) {
    // The values sit just below, on and above 16 and just below and on 144, where a rounding slip
    // would show.
    for (float px : {0.f, 1.f, 15.9f, 16.f, 17.f, 100.f, 143.9f, 144.f, 1000.f, 1282.f, 3000.f}) {
        SCOPED_TRACE(px);
        int b = TextureCache::Bucket(px);
        EXPECT_GE(b, px);
        // A bucket may exceed the size by a tenth and one pixel, with 16 allowed for tiny sizes.
        // For 100 pixels the limit is 111.
        EXPECT_LE(b, std::max(16.f, px * 1.1f + 1));
        // A slightly larger size never gets a smaller bucket.
        EXPECT_LE(b, TextureCache::Bucket(px * 1.01f));
        EXPECT_EQ(TextureCache::Bucket(static_cast<float>(b)), b) << "a bucket size is its own bucket";
    }
}

TEST_F(TextureCacheTest, EachSpriteIsRasterisedOncePerSizeBucket) {
    AddSprite("test/red", Solid("#ff0000"));
    MakeCamera();
    GameObject* a = SpriteAt("test/red", {-3, 0}, 2);
    Draw();
    EXPECT_EQ(Rasterised(), 1u);
    Draw();
    SpriteAt("test/red", {3, 0}, 2);  // the same sprite at the same size elsewhere
    Draw();
    EXPECT_EQ(Rasterised(), 1u);

    // 144 pixels on screen: a little bigger stays in its bucket, much bigger takes another.
    float sameBucket = 2 * TextureCache::Bucket(144) / 144.f * 0.999f;
    // This scale makes the sprite as wide as the bucket that holds 144 pixels, less a thousandth
    // so that float rounding cannot push it into the next one.
    a->SetLocalScale({sameBucket, sameBucket, 1});
    Draw();
    EXPECT_EQ(Rasterised(), 1u);
    // Scale 3 is 216 pixels. The bucket for 144 can be at most 159, so a second texture is needed.
    a->SetLocalScale({3, 3, 1});
    Draw();
    EXPECT_EQ(Rasterised(), 2u);
    a->SetLocalScale({2, 2, 1});
    Draw();
    EXPECT_EQ(Rasterised(), 2u) << "both sizes are kept";
}

TEST_F(TextureCacheTest, TexturesOutliveTheScene) {
    AddSprite("test/red", Solid("#ff0000"));
    auto scene = [this] {
        MakeCamera();
        SpriteAt("test/red", {0, 0}, 2);
    };
    SceneManager::Register("first", scene);
    SceneManager::Register("second", scene);
    SceneManager::LoadNow("first");
    Draw();
    // Loading the second scene replaces the first one's objects, yet the count stays at one,
    // because the textures are held by the renderer and not by the scene.
    SceneManager::LoadNow("second");
    SDL_Surface* s = Draw();
    EXPECT_EQ(Rasterised(), 1u);
    EXPECT_TRUE(Near(WorldPixel(s, {0, 0}), 0xff0000));
}

TEST_F(TextureCacheTest, InAWindowAHeldSizeStandsInWhileTheRightOneIsMade) {
    AddSprite("test/red", Solid("#ff0000"));
    AddSprite("test/big", Solid("#0000ff"));
    MakeCamera();
    GameObject* go = SpriteAt("test/red", {0, 0}, 2);
    Draw();
    Renderer* r = presenter->renderer();
    // Switched on only after the first frame, so that a finished texture is already held and can
    // stand in for the next size.
    r->SetLazyRasterising(true);
    // Keeps drawing until no further frame is asked for, since finished work is taken up while
    // drawing. The limit of 1000 rounds turns a hang into a failed check.
    auto settle = [&] {
        for (int i = 0; i < 1000 && r->NeedsAnotherFrame(); ++i) {
            SDL_Delay(2);
            Draw();
        }
        EXPECT_FALSE(r->NeedsAnotherFrame());
    };

    go->SetLocalScale({4, 4, 1});
    SDL_Surface* s = Draw();
    EXPECT_TRUE(r->NeedsAnotherFrame());
    // At scale 2 the sprite ended 1 unit from its centre and at scale 4 it ends at 2, so red at
    // 1.8 shows that the old texture was stretched.
    EXPECT_TRUE(Near(WorldPixel(s, {1.8f, 0}), 0xff0000)) << "drawn at the new size from the old texture";
    settle();
    EXPECT_EQ(Rasterised(), 2u);

    // Seen for the first time and big: a half-size version now, the full one after.
    go->SetActive(false);
    SpriteAt("test/big", {0, 0}, 9);
    s = Draw();
    // The count goes up within this very frame for the smaller version, and once more after
    // settling for the full one.
    EXPECT_EQ(Rasterised(), 3u);
    EXPECT_TRUE(r->NeedsAnotherFrame());
    EXPECT_TRUE(Near(WorldPixel(s, {4, 0}), 0x0000ff));
    settle();
    EXPECT_EQ(Rasterised(), 4u);
}

// A sprite whose file goes away while the game runs fails on the raster worker: it is reported
// once, and the worker's thread leaves nothing of SDL's behind (the suite checks for leaks).
TEST_F(TextureCacheTest, InAWindowASpriteThatFailsOnTheWorkerIsReportedOnceAndLeavesNoLeak) {
    AddSprite("test/red", Solid("#ff0000"));
    MakeCamera(Color::Rgb(0x000000));
    GameObject* go = SpriteAt("test/red", {0, 0}, 1);
    // The first draw happens while the file still exists. The later change of scale asks for a
    // size that is not held, which sends the worker back to the file that is gone by then.
    Draw();
    presenter->renderer()->SetLazyRasterising(true);
    std::filesystem::remove(assets_ / "sprites" / "test" / "red.svg");
    go->SetLocalScale({6, 6, 1});
    SDL_Surface* s = nullptr;
    for (int i = 0; i < 500 && LinesMentioning("cannot draw") == 0; ++i) {
        SDL_Delay(2);
        s = Draw();
    }
    // One more frame after the report shows what is drawn from then on, and would bring out a
    // second report.
    s = Draw();
    EXPECT_EQ(LinesMentioning("cannot draw"), 1);
    EXPECT_TRUE(IsPlaceholder(WorldPixel(s, {0, 0}))) << Show(WorldPixel(s, {0, 0}));
}

TEST_F(TextureCacheTest, ACopyAtTheDrawnSizeLooksExactlyLikeTheSpriteDrawnScaled) {
    AddSprite("test/rings", "<circle cx=\"50\" cy=\"50\" r=\"44\" fill=\"#3a7bd5\" opacity=\"0.7\"/>"
                            "<circle cx=\"50\" cy=\"50\" r=\"20\" fill=\"none\" stroke=\"#f5d742\" stroke-width=\"6\"/>");
    SoftwareTarget a(320, 240, SDL_PIXELFORMAT_RGB888), b(320, 240, SDL_PIXELFORMAT_RGB888);
    TextureCache exact(a.sdl), scaled(b.sdl);
    exact.SetExactSizes(true);
    const Vec2 pixels{97.6f, 143.3f};
    TextureCache::Found copy, original;
    // The loop runs one frame longer than a size must be held to earn its copy, so the last Fetch
    // returns it.
    for (int frame = 0; frame <= TextureCache::kSteadyFrames; ++frame) {
        exact.BeginFrame();
        scaled.BeginFrame();
        copy = exact.Fetch("test/rings", pixels, false, true);
        original = scaled.Fetch("test/rings", pixels, false, true);
    }
    int w = 0, h = 0;
    SDL_QueryTexture(copy.texture, nullptr, nullptr, &w, &h);
    // The copy drops the fraction: 97.6 by 143.3 pixels becomes 97 by 143.
    ASSERT_EQ(w, 97);
    ASSERT_EQ(h, 143);
    const SDL_FRect dst{20.4f, 30.7f, pixels.x, pixels.y};
    // Both targets get the same fractional rectangle and the same background. The large circle is
    // partly transparent, so the comparison covers blending as well as shape.
    for (auto [target, texture] : {std::pair{&a, copy.texture}, std::pair{&b, original.texture}}) {
        SDL_SetRenderDrawColor(target->sdl, 200, 90, 60, 255);
        SDL_RenderClear(target->sdl);
        SDL_RenderCopyF(target->sdl, texture, nullptr, &dst);
    }
    PixelDifference d = PixelDifference::Of(a.Drawn(), b.Drawn());
    EXPECT_EQ(d.pixels, 0) << d;
}

TEST_F(TextureCacheTest, CopiesAreMadeForSizesThatStayOrComeBackNotForAZoom) {
    AddSprite("test/red", Solid("#ff0000"));
    SoftwareTarget target(64, 64, SDL_PIXELFORMAT_RGB888);
    TextureCache cache(target.sdl);
    cache.SetExactSizes(true);
    // Each call is one frame. The width equals the whole pixels asked for only if a copy was made,
    // provided the size is not a bucket size.
    auto width = [&](float px) {
        cache.BeginFrame();
        int w = 0;
        SDL_QueryTexture(cache.Fetch("test/red", {px, px}, false, true).texture, nullptr, nullptr, &w, nullptr);
        return w;
    };
    // The half pixel keeps buckets from matching by chance: 108.5 needs a bucket of at least 109,
    // so a width of 108 could only be a copy.
    for (int i = 0; i < 30; ++i) EXPECT_NE(width(100.5f + i), 100 + i) << "a zoom keeps scaling its bucket";
    // Sizes that are not bucket sizes themselves.
    EXPECT_NE(width(93), 93);
    EXPECT_NE(width(94), 94);
    // One frame at 94 lies between, so coming back to a recent size earns a copy without being
    // held.
    EXPECT_EQ(width(93), 93) << "a size seen a moment ago";
    // A size never seen before is scaled for one frame less than kSteadyFrames, and the next frame
    // gets the copy.
    for (int i = 0; i < TextureCache::kSteadyFrames - 1; ++i) EXPECT_NE(width(74), 74);
    EXPECT_EQ(width(74), 74) << "a size held for a few frames";
}

TEST_F(TextureCacheTest, CopiesKeepToTheirBudgetWithoutRemakingAPulseEveryFrame) {
    AddSprite("test/red", Solid("#ff0000"));
    AddSprite("test/blue", Solid("#0000ff"));
    SoftwareTarget target(64, 64, SDL_PIXELFORMAT_RGB888);
    TextureCache cache(target.sdl);
    cache.SetExactSizes(true);
    const size_t copy = 100 * 100 * 4;
    // The budget is 140,000 bytes. The three largest sizes take 129,800 and the four smallest
    // 164,856, so exactly three copies fit whichever sizes are chosen.
    cache.SetExactBudget(3 * copy + copy / 2);  // three of the pulse's six sizes
    auto fetch = [&](const char* sprite, int px) {
        return cache.Fetch(sprite, {float(px), float(px)}, false, true).texture;
    };
    auto width = [](SDL_Texture* t) {
        int w = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, nullptr);
        return w;
    };
    const int pulse[] = {100, 101, 102, 103, 104, 105};  // one bucket (108), none its size
    std::vector<SDL_Texture*> seen(6);
    for (int cycle = 0; cycle < 4; ++cycle)
        for (int i = 0; i < 6; ++i) {
            cache.BeginFrame();
            SDL_Texture* t = fetch("test/red", pulse[i]);
            // By the last cycle the set of copies must have settled. A copied size has to return
            // the very texture of the cycle before; another pointer would mean that it was dropped
            // and made again.
            if (cycle == 3 && width(t) == pulse[i]) {
                EXPECT_EQ(t, seen[i]) << "size " << pulse[i] << " copied again";
            }
            seen[i] = t;
            EXPECT_LE(cache.exactBytes(), 3 * copy + copy / 2);
        }
    int copied = 0;
    for (int i = 0; i < 6; ++i) copied += width(seen[i]) == pulse[i];
    EXPECT_EQ(copied, 3) << "the pulse fills what the budget holds and draws the rest scaled";

    // A sprite that stays at one size is worth more than a pulse's size.
    SDL_Texture* steady = nullptr;
    // The copy at 93 takes 34,596 bytes. Even beside the three smallest pulse copies (122,420) it
    // would break the budget, so it must displace one.
    for (int frame = 0; frame <= TextureCache::kSteadyFrames; ++frame) {
        cache.BeginFrame();
        steady = fetch("test/blue", 93);
    }
    EXPECT_EQ(width(steady), 93);
    EXPECT_LE(cache.exactBytes(), 3 * copy + copy / 2);
}

TEST_F(TextureCacheTest, ASpriteHeldAtOneSizeLetsItsSourceGoAndNeedsNoNewRasterising) {
    AddSprite("test/red", Solid("#ff0000"));
    SoftwareTarget target(64, 64, SDL_PIXELFORMAT_RGB888);
    TextureCache cache(target.sdl);
    cache.SetExactSizes(true);
    const Vec2 pixels{93, 93};  // not a bucket size: drawn from a copy
    // Frames pass well beyond the idle limit while only the copy is drawn, so the bucket texture
    // it came from falls out of use and is released.
    for (int frame = 0; frame < 3 * TextureCache::kIdleFrames; ++frame) {
        cache.BeginFrame();
        cache.Fetch("test/red", pixels, false, true);
    }
    EXPECT_EQ(cache.bytes(), cache.exactBytes()) << "only the copy is kept";
    const size_t made = cache.rasterisations();
    cache.BeginFrame();
    int w = 0;
    SDL_QueryTexture(cache.Fetch("test/red", pixels, false, true).texture, nullptr, nullptr, &w, nullptr);
    EXPECT_EQ(w, 93);
    // The copy alone answers the request, although its source is gone.
    EXPECT_EQ(cache.rasterisations(), made);
}

TEST_F(TextureCacheTest, MissingSpriteIsReportedOnceAndDrawnAsAPlaceholder) {
    MakeCamera(Color::Rgb(0x000000));
    SpriteAt("test/not_there", {-2, 0}, 2);
    GameObject* canvas = MakeCanvas();
    UiBox(canvas, "Picture", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 0}, {150, 150})->AddComponent<Image>()->sprite =
        "test/not_there";
    SDL_Surface* s = nullptr;
    // Three frames with two users of the missing name, one in the world and one on the canvas,
    // must still give a single line.
    for (int i = 0; i < 3; ++i) s = Draw();
    EXPECT_EQ(LinesMentioning("test/not_there"), 1);
    EXPECT_TRUE(IsPlaceholder(WorldPixel(s, {-2, 0}))) << Show(WorldPixel(s, {-2, 0}));
    // The box is 300 units right of the canvas centre, at 640 + 300 = 940.
    EXPECT_TRUE(IsPlaceholder(DesignPixel(s, {940, 360}))) << Show(DesignPixel(s, {940, 360}));
}

TEST_F(TextureCacheTest, UnreadableFileIsReportedOnceByNameAndDrawnAsAPlaceholder) {
    // A PNG whose header promises 64 x 64 pixels and then stops.
    const char header[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x40\x08\x06\0\0\0";
    // The length is passed because the header contains zero bytes, at which a plain C string would
    // end; the 1 leaves out the terminator.
    std::string png(header, sizeof header - 1);
    WriteFile("test/broken.png", png + "not image data");
    MakeCamera(Color::Rgb(0x000000));
    SpriteAt("test/broken", {0, 0}, 1);
    SDL_Surface* s = nullptr;
    for (int i = 0; i < 3; ++i) s = Draw();
    EXPECT_EQ(LinesMentioning("broken.png"), 1);
    EXPECT_TRUE(IsPlaceholder(WorldPixel(s, {0, 0}))) << Show(WorldPixel(s, {0, 0}));
}

// A header may claim any size, or none; the game never asks for memory on its word.
TEST_F(TextureCacheTest, AHeaderWithoutAUsableSizeIsDrawnAsAPlaceholderWithOneLine) {
    auto png = [](uint32_t w, uint32_t h) {
        std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        // PNG stores its numbers with the highest byte first: 100000 becomes 00 01 86 a0.
        for (uint32_t v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>(v >> shift & 0xff);
        return s + std::string("\x08\x06\0\0\0", 5) + "not image data";
    };
    auto svg = [](const std::string& viewBox) {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + viewBox + "\">" + Solid("#ff0000") + "</svg>";
    };
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"test/huge.svg", svg("0 0 1e9 1e9")},
        {"test/endless.svg", svg("0 0 1e39 100")},
        {"test/wide.svg", svg("0 0 100000 100")},
        {"test/huge.png", png(100000, 100000)},
        {"test/negative.png", png(0x80000000u, 0x80000000u)},
        {"test/sizeless.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\">" + Solid("#ff0000") + "</svg>"},
    };
    MakeCamera(Color::Rgb(0x000000));
    for (const auto& c : cases) {
        WriteFile(c.name, c.file);
        std::string sprite(c.name);
        // Sprites are named without their file extension, so "test/wide.svg" is asked for as
        // "test/wide".
        sprite.resize(sprite.rfind('.'));
        SpriteAt(sprite, {0, 0}, 1)->SetRotation(30);  // turned: drawn through a reshaped copy
        Draw();
        // The second draw would bring out a report that repeats with every frame.
        Draw();
        EXPECT_EQ(LinesMentioning(sprite + ".svg") + LinesMentioning(sprite + ".png"), 1) << c.name;
        EXPECT_EQ(SpriteLibrary::NaturalSize(sprite), Vec2(1, 1)) << c.name;
        EXPECT_TRUE(IsPlaceholder(WorldPixel(Draw(), {0, 0}))) << c.name;
        // The sprite is removed and a frame run before the next case, which puts its own at the
        // same point and samples the same pixel.
        world().Destroy(world().Find("Sprite"));
        Frames(1);
    }
}

}  // namespace
}  // namespace tt::test
