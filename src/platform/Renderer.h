#pragma once
#include <vector>

#include "platform/Color.h"
#include "platform/ShapeCache.h"
#include "platform/TextRenderer.h"
#include "platform/TextureCache.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace tt {

class DrawList;
struct DrawCommand;

// Draws a frame's draw list onto an SDL renderer: the letterbox, the design area in the
// camera's colour, then every command clipped to the design area. Owns the sprite, text and
// shape textures made for that renderer.
class Renderer {
public:
    static constexpr Color kLetterbox = Color::Rgb(0xcfeaf7);

    explicit Renderer(SDL_Renderer* renderer);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void Draw(const DrawList& list);  // does not present
    // A window draws sprites it holds at another size while the right size is being made;
    // screenshots wait for every sprite at its size (see TextureCache).
    void SetLazyRasterising(bool lazy) { textures_.SetLazy(lazy); }
    // True when a stand-in was drawn, so the next frame should be drawn even if unchanged.
    bool NeedsAnotherFrame() const { return textures_.UsedStandIn(); }
    void ClearCaches();

    TextureCache& textures() { return textures_; }
    TextRenderer& text() { return text_; }

    // Scales rounded up to steps of an eighth of an octave, so a label that grows and
    // shrinks is rasterised at a few sizes only.
    static float QuantisedScale(float scale);

private:
    struct Place {
        Vec2 center;  // design units
        Vec2 pixels;  // on-screen size
    };
    SDL_Rect Begin();  // returns the design area in pixels
    void PrepareSprites(const DrawList& list);
    void DrawSprite(const DrawCommand& c, SDL_Texture* known);
    void DrawRect(const DrawCommand& c);
    void DrawLabel(const DrawCommand& c);
    void Blit(SDL_Texture* t, const Place& p, const DrawCommand& c, Color mod) const;
    void FillQuad(const Place& p, float angle, Color color) const;
    Vec2 Pixels(const DrawCommand& c) const;
    Vec2 ToPixels(Vec2 design) const;

    SDL_Renderer* r_;
    TextureCache textures_;
    TextRenderer text_;
    ShapeCache shapes_;
    float ppd_ = 1;
    Vec2 origin_;
    std::vector<SDL_Texture*> known_;
    std::vector<TextureCache::Request> misses_;
};

}  // namespace tt
