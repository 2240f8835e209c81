#pragma once
#include "platform/math/Color.h"
#include "platform/render/PixelRect.h"
#include "platform/math/Vec2.h"

struct SDL_Texture;

namespace tt {

// One draw command worked out for the target: what to draw, where in target pixels, and the
// pixels it may change.
struct RenderItem {
    enum class Op : unsigned char { None, Copy, Fill, Quad };
    Op op = Op::None;
    SDL_Texture* texture = nullptr;  // copies
    Vec2 at, size;                   // top-left and size (copies and fills)
    Vec2 pivot;                      // turning point, from `at` (copies)
    float angle = 0;                 // degrees clockwise on the target (copies)
    int flip = 0;                    // SDL_RendererFlip (copies)
    bool opaque = false;             // no texture pixel lets anything through
    bool reshaped = false;           // turned, flipped or scaled: SDL works on a copy of it first
    Color color = Color::White();    // tint of a copy, colour of a fill or quad
    Vec2 corners[4];                 // quads
    PixelRect box;                   // set by Settle

    // For SDL's software renderer, which drops the fractions of positions and sizes itself:
    // dropped here, a region drawn shifted by whole pixels matches the whole frame. Finds the
    // box and whether the copy is reshaped.
    void Settle();
    // A settled copy neither turned nor flipped: whatever its scale, SDL draws its texture into
    // the whole-pixel rectangle, so the texture, box and tint decide every pixel.
    bool Upright() const;
    // What that renderer makes of a coordinate.
    static float Whole(float v);

private:
    PixelRect CopyBox() const;
};

}  // namespace tt
