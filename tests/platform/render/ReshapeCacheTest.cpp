/*
 * Checks the cache that swaps a turned, flipped or scaled sprite for a ready-made copy. Replace
 * either rewrites the item to use the copy or returns false and leaves it alone; BeginFrame lets
 * go of copies that went undrawn. Two equal software targets, one drawn to directly and one
 * through the cache, are compared pixel by pixel.
 */
#include <gtest/gtest.h>

#include "SoftwareTarget.h"
#include "platform/render/RenderItem.h"
#include "platform/render/ReshapeCache.h"

namespace tt::test {
namespace {

// An oval with soft edges and stripes, so any change in sampling or placement shows.
SDL_Texture* Oval(SDL_Renderer* r, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Pixel centres are mapped to -1..1 and d is the squared distance from the middle: at
            // width 57, column 28 gives dx = 0. Below 0.8 the oval is opaque, from there to 1 half
            // clear, beyond it empty.
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1, d = dx * dx + dy * dy;
            Uint8 a = d < 0.8f ? 255 : d < 1 ? 110 : 0;
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, x * 9 % 256, y * 5 % 256, 200, a);
        }
    // A texture belongs to the renderer that made it, so each target needs an oval of its own. The
    // caller destroys it.
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

void Direct(SDL_Renderer* r, const RenderItem& item) {
    // SDL keeps blend mode and tints per texture, and a kept copy is a texture of its own, so they
    // are set on whichever one the item holds now.
    SDL_SetTextureBlendMode(item.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(item.texture, 255, 200, 120);
    SDL_SetTextureAlphaMod(item.texture, 190);
    SDL_FRect dst{item.at.x, item.at.y, item.size.x, item.size.y};
    SDL_FPoint pivot{item.pivot.x, item.pivot.y};
    SDL_RenderCopyExF(r, item.texture, nullptr, &dst, item.angle, &pivot, static_cast<SDL_RendererFlip>(item.flip));
}

class ReshapeCacheTest : public ::testing::Test {
protected:
    void Clear(SoftwareTarget& t) {
        SDL_SetRenderDrawColor(t.sdl, 40, 140, 90, 255);
        SDL_RenderClear(t.sdl);
    }
    RenderItem Item(SDL_Texture* t, float scale, float angle, int flip) {
        RenderItem item;
        item.op = RenderItem::Op::Copy;
        item.texture = t;
        // A position between pixels, so that a copy placed with different rounding would show.
        item.at = {83.4f, 61.7f};
        item.size = {57 * scale, 113 * scale};
        item.pivot = item.size * 0.5f;
        item.angle = angle;
        item.flip = flip;
        // Comes after every other field is set; the tests read box and reshaped from the settled
        // item.
        item.Settle();
        return item;
    }
    // Same size and format, so the two pictures can be compared pixel for pixel.
    SoftwareTarget direct{320, 280, SDL_PIXELFORMAT_RGB888}, kept{320, 280, SDL_PIXELFORMAT_RGB888};
};

// A sprite zoomed far past the screen keeps no copy of itself: that copy could need more
// memory than the machine has.
TEST_F(ReshapeCacheTest, BoxesBiggerThanATextureAreDrawnDirectly) {
    SDL_Texture* t = Oval(kept.sdl, 57, 113);
    ReshapeCache cache(kept.sdl);
    // At scale 40 the sprite is already 4520 pixels high before it is turned; at 1e5 it is 11.3
    // million.
    for (float scale : {40.f, 1e5f}) {
        RenderItem item = Item(t, scale, 30, 0);
        ASSERT_GT(item.box.h(), ReshapeCache::kMaxSide);
        EXPECT_FALSE(cache.Replace(item, 7)) << scale;
        EXPECT_EQ(item.texture, t) << "untouched";
    }
    // Refused items leave no entry behind, and the cache still takes a sprite of ordinary size
    // afterwards.
    EXPECT_EQ(cache.size(), 0u);
    RenderItem small = Item(t, 1.5f, 30, 0);
    EXPECT_TRUE(cache.Replace(small, 7));
    SDL_DestroyTexture(t);
}

TEST_F(ReshapeCacheTest, AKeptCopyDrawsExactlyWhatSdlDrawsDirectly) {
    SDL_Texture* a = Oval(direct.sdl, 57, 113);
    SDL_Texture* b = Oval(kept.sdl, 57, 113);
    ReshapeCache cache(kept.sdl);
    struct Case {
        float scale, angle;
        int flip;
    };
    // Turns, flips and scales alone, then mixed. Each must settle as reshaped, or there would be
    // nothing to replace.
    const Case cases[] = {{1, -5, 0},   {1, 4, 0},    {1, 0, SDL_FLIP_HORIZONTAL}, {1, 0, SDL_FLIP_VERTICAL},
                          {0.83f, 0, 0}, {1.37f, 0, 0}, {1.21f, 37.5f, SDL_FLIP_HORIZONTAL}, {1, 90, 0},
                          {1, 180, SDL_FLIP_VERTICAL}, {0.9f, 271.3f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scale) + " " + std::to_string(c.angle) + " " + std::to_string(c.flip));
        RenderItem item = Item(a, c.scale, c.angle, c.flip);
        ASSERT_TRUE(item.reshaped);
        Clear(direct);
        Direct(direct.sdl, item);

        RenderItem copy = Item(b, c.scale, c.angle, c.flip);
        ASSERT_TRUE(cache.Replace(copy, 7));
        // The item now covers its whole box and no longer counts as reshaped, so the same Direct
        // call draws it as a plain copy.
        EXPECT_FALSE(copy.reshaped);
        EXPECT_EQ(copy.size.x, copy.box.w());
        Clear(kept);
        Direct(kept.sdl, copy);
        PixelDifference d = PixelDifference::Of(direct.Drawn(), kept.Drawn());
        // No tolerance: a single differing pixel fails the case.
        EXPECT_EQ(d.pixels, 0) << d;
    }
    SDL_DestroyTexture(a);
    SDL_DestroyTexture(b);
}

TEST_F(ReshapeCacheTest, ACopyIsKeptWhileItIsDrawnAndMadeAgainForAnyChange) {
    SDL_Texture* t = Oval(kept.sdl, 57, 113);
    ReshapeCache cache(kept.sdl);
    // Returns the texture the item ends up with, so equal pointers mean the copy was reused. The
    // serial stands for the state of the sprite's texture.
    auto use = [&](float angle, uint64_t serial) {
        RenderItem item = Item(t, 1, angle, 0);
        cache.Replace(item, serial);
        return item.texture;
    };
    cache.BeginFrame();
    SDL_Texture* first = use(-5, 7);
    EXPECT_EQ(use(-5, 7), first);  // drawn in two regions, made once
    cache.BeginFrame();
    EXPECT_EQ(use(-5, 7), first);
    EXPECT_NE(use(4, 7), first);
    EXPECT_NE(use(-5, 8), first);  // the sprite's texture was replaced
    // Angle -5 with serial 7, angle 4 with serial 7, and angle -5 with serial 8. All three are
    // alive together, so the pointers compared above cannot be one reused address.
    EXPECT_EQ(cache.size(), 3u);
    cache.BeginFrame();
    cache.BeginFrame();  // a frame drawn without them
    EXPECT_EQ(cache.size(), 0u);
    SDL_DestroyTexture(t);
}

TEST_F(ReshapeCacheTest, PastItsBudgetSpritesAreDrawnByTheRendererInstead) {
    SDL_Texture* t = Oval(kept.sdl, 57, 113);
    ReshapeCache cache(kept.sdl);
    cache.BeginFrame();
    // Big turned copies, each a new angle, until one no longer fits.
    int made = 0;
    // At scale 12 each copy starts from 684 x 1356 pixels. The limit of 400 only ends the loop if
    // nothing is ever refused, and the check on made below then fails.
    for (int i = 0; i < 400; ++i) {
        RenderItem item = Item(t, 12, 1.0f + i, 0);
        if (!cache.Replace(item, 7)) {
            EXPECT_TRUE(item.reshaped) << "a refused item is left as it was";
            break;
        }
        ++made;
    }
    EXPECT_GT(made, 0);
    EXPECT_LT(made, 400);
    // Two calls are needed: after the first, the copies still count as drawn in the frame just
    // ended.
    cache.BeginFrame();
    cache.BeginFrame();
    RenderItem small = Item(t, 1, 3, 0);
    EXPECT_TRUE(cache.Replace(small, 7)) << "what goes frees the budget again";
    SDL_DestroyTexture(t);
}

}  // namespace
}  // namespace tt::test
