/*
 * Paints a DrawList through SDL, turning design units with y up into window pixels with y down.
 * Draw calls Begin first, because the scale and origin set there are used by all later
 * conversions. It then looks up or prepares the sprite textures and paints the commands in list
 * order, so later ones cover earlier ones. Sprites, rounded rectangles and labels are textures
 * placed by Blit, while square-cornered rectangles are filled directly.
 */
#include "platform/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/DrawList.h"
#include "platform/Screen.h"

namespace tt {
namespace {
constexpr float kRadians = 3.14159265358979f / 180.f;

Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
uint32_t Rgb(Color c) { return (uint32_t{Byte(c.r)} << 16) | (uint32_t{Byte(c.g)} << 8) | Byte(c.b); }
Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
void SetDrawColor(SDL_Renderer* r, Color c) { SDL_SetRenderDrawColor(r, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)); }

TextRenderer::Align Horizontal(TextAlign a) {
    switch (a) {
        case TextAlign::UpperLeft: case TextAlign::MiddleLeft: case TextAlign::LowerLeft: return TextRenderer::Align::Left;
        case TextAlign::UpperRight: case TextAlign::MiddleRight: case TextAlign::LowerRight: return TextRenderer::Align::Right;
        default: return TextRenderer::Align::Center;
    }
}
int Vertical(TextAlign a) {  // +1 top, 0 middle, -1 bottom
    switch (a) {
        case TextAlign::UpperLeft: case TextAlign::UpperCenter: case TextAlign::UpperRight: return 1;
        case TextAlign::LowerLeft: case TextAlign::LowerCenter: case TextAlign::LowerRight: return -1;
        default: return 0;
    }
}
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : r_(renderer), textures_(renderer), text_(renderer), shapes_(renderer) {}

void Renderer::ClearCaches() {
    textures_.Clear();
    text_.Clear();
    shapes_.Clear();
}

// Rounds a scale up to the next eighth of a doubling, so a label that grows smoothly needs only a
// few raster sizes. 1.03 becomes about 1.09. Zero, negative and NaN scales give 1.
float Renderer::QuantisedScale(float scale) {
    if (!(scale > 0)) return 1;
    // The small subtraction keeps a scale already on a step from being pushed to the next one by
    // rounding error.
    return std::exp2(std::ceil(8 * std::log2(scale) - 1e-4f) / 8);
}

// Flips y: the top of the design area, y = kDesignHeight, lands on origin_.y.
Vec2 Renderer::ToPixels(Vec2 d) const { return {origin_.x + d.x * ppd_, origin_.y + (Screen::kDesignHeight - d.y) * ppd_}; }

Vec2 Renderer::Pixels(const DrawCommand& c) const { return {c.size.x * c.scale.x * ppd_, c.size.y * c.scale.y * ppd_}; }

SDL_Rect Renderer::Begin() {
    textures_.BeginFrame();
    text_.BeginFrame();
    shapes_.BeginFrame();
    Rect vp = Screen::DesignViewport();
    ppd_ = Screen::PixelsPerDesignUnit();
    origin_ = vp.min;
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(r_, nullptr);
    // The whole window gets the letterbox colour; Draw then paints the background over the design
    // area alone.
    SetDrawColor(r_, kLetterbox);
    SDL_RenderClear(r_);
    SDL_Rect area{static_cast<int>(std::lround(vp.min.x)), static_cast<int>(std::lround(vp.min.y)), 0, 0};
    // Rounding both edges, not the width, keeps the far edge on its nearest pixel: 0.4 to 10.6
    // gives 0 to 11, while the rounded width would be 10.
    area.w = static_cast<int>(std::lround(vp.max.x)) - area.x;
    area.h = static_cast<int>(std::lround(vp.max.y)) - area.y;
    return area;
}

void Renderer::Draw(const DrawList& list) {
    SDL_Rect area = Begin();
    // Backgrounds bleed past the design area and panels wait off screen: show neither.
    SDL_RenderSetClipRect(r_, &area);
    SetDrawColor(r_, {list.background.r, list.background.g, list.background.b, 1});
    SDL_RenderFillRect(r_, &area);
    PrepareSprites(list);
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        switch (c.kind) {
            case DrawKind::Sprite: DrawSprite(c, known_[i]); break;
            case DrawKind::Rect: DrawRect(c); break;
            case DrawKind::Text: DrawLabel(c); break;
        }
    }
    SDL_RenderSetClipRect(r_, nullptr);
}

// known_ runs parallel to the commands. A null entry is either not a sprite or a cache miss, for
// which DrawSprite calls Get.
void Renderer::PrepareSprites(const DrawList& list) {
    // What the cache holds already; the rest is rasterised together, on several cores.
    known_.assign(list.commands.size(), nullptr);
    misses_.clear();
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        if (c.kind != DrawKind::Sprite) continue;
        known_[i] = textures_.Lookup(c.sprite, Pixels(c), c.grey);
        // Holds a pointer to the command's own string, so the list must not change before Prepare
        // has run.
        if (!known_[i]) misses_.push_back({&c.sprite, Pixels(c), c.grey});
    }
    // A single miss gains nothing from being shared out, so it is left to DrawSprite.
    if (misses_.size() > 1) textures_.Prepare(misses_);
}

void Renderer::Blit(SDL_Texture* t, const Place& p, const DrawCommand& c, Color mod) const {
    // Skipped only when both sides are under half a pixel, so a long thin line is still drawn.
    if (!t || (p.pixels.x < 0.5f && p.pixels.y < 0.5f)) return;
    Vec2 at = ToPixels(p.center);
    SDL_FRect dst{at.x - p.pixels.x / 2, at.y - p.pixels.y / 2, p.pixels.x, p.pixels.y};
    // SDL keeps these on the texture, which several commands may share, so they are set before
    // each copy.
    SDL_SetTextureColorMod(t, Byte(mod.r), Byte(mod.g), Byte(mod.b));
    SDL_SetTextureAlphaMod(t, Byte(mod.a));
    int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    // Design space turns counter-clockwise with y up; SDL turns clockwise with y down.
    SDL_RenderCopyExF(r_, t, nullptr, &dst, -c.angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Renderer::DrawSprite(const DrawCommand& c, SDL_Texture* known) {
    Vec2 px = Pixels(c);
    if (px.x < 0.5f && px.y < 0.5f) return;
    SDL_Texture* t = known ? known : textures_.Get(c.sprite, px, c.grey);
    Blit(t, {c.center, px}, c, Times(c.color, c.shade));
}

void Renderer::DrawRect(const DrawCommand& c) {
    Place p{c.center, Pixels(c)};
    Color color = Times(c.color, c.shade);
    // The smaller scale is used for the radius; below half a pixel the corners would not show and
    // a plain quad is enough.
    float radius = c.cornerRadius * std::min(c.scale.x, c.scale.y) * ppd_;
    if (radius >= 0.5f) {
        SDL_Texture* t = shapes_.RoundedRect(static_cast<int>(std::lround(p.pixels.x)),
                                             static_cast<int>(std::lround(p.pixels.y)), static_cast<int>(std::lround(radius)));
        Blit(t, p, c, color);
    } else {
        FillQuad(p, c.angle, color);
    }
}

void Renderer::FillQuad(const Place& p, float angle, Color color) const {
    Vec2 at = ToPixels(p.center);
    float hx = p.pixels.x / 2, hy = p.pixels.y / 2;
    if (angle == 0) {
        SetDrawColor(r_, color);
        SDL_FRect rect{at.x - hx, at.y - hy, p.pixels.x, p.pixels.y};
        SDL_RenderFillRectF(r_, &rect);
        return;
    }
    // The angle is negated because pixel y points down, as in Blit.
    float cs = std::cos(-angle * kRadians), sn = std::sin(-angle * kRadians);
    SDL_Color sc{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    const Vec2 corners[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {{at.x + corners[i].x * cs - corners[i].y * sn, at.y + corners[i].x * sn + corners[i].y * cs}, sc, {0, 0}};
    // Two triangles sharing the diagonal from corner 0 to corner 2 cover the quad.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r_, nullptr, v, 4, order, 6);
}

void Renderer::DrawLabel(const DrawCommand& c) {
    // Rasterised at the size shown (scale rounded up a little), then placed in its rectangle.
    const float q = QuantisedScale(std::max(c.scale.x, c.scale.y));
    const float ppu = ppd_ * q;
    TextRenderer::Request req;
    req.text = c.text;
    req.pixelSize = std::clamp(static_cast<int>(std::lround(c.fontSize * ppu)), 0, 1024);
    req.bold = c.bold;
    // Only the colour is baked into the label. Its alpha is applied at the final Blit, so fading
    // the text does not alter the request.
    req.rgb = Rgb(c.color);
    if (c.outlineWidth > 0 && c.outlineColor.a > 0) {
        req.outlineRgb = Rgb(c.outlineColor);
        // At least one pixel, so a thin outline does not vanish at small sizes.
        req.outlinePixels = std::max(1, static_cast<int>(std::lround(c.outlineWidth * ppu)));
    }
    req.wrapPixels = c.size.x > 0 ? static_cast<int>(c.size.x * ppu) : 0;
    req.align = Horizontal(c.alignment);
    TextRenderer::Label label = text_.Get(req);
    if (!label.texture) return;

    Vec2 block{label.width / ppu, label.height / ppu};  // design units before scale
    TextRenderer::Align h = req.align;
    int v = Vertical(c.alignment);
    // Shift from the rectangle's centre to the block's centre. A block 100 wide in a rectangle 300
    // wide moves by -100 when left-aligned, which brings the left edges together.
    Vec2 offset{h == TextRenderer::Align::Left    ? (block.x - c.size.x) / 2
                : h == TextRenderer::Align::Right ? (c.size.x - block.x) / 2
                                                  : 0.f,
                v * (c.size.y - block.y) / 2};
    offset = {offset.x * c.scale.x * (c.flipX ? -1 : 1), offset.y * c.scale.y * (c.flipY ? -1 : 1)};
    // Still in design space with y up, so here the angle keeps its sign.
    float cs = std::cos(c.angle * kRadians), sn = std::sin(c.angle * kRadians);
    Vec2 center = c.center + Vec2{offset.x * cs - offset.y * sn, offset.x * sn + offset.y * cs};
    // Uses the true scale rather than the rounded q, so the slightly larger raster is shrunk to
    // the exact size.
    Vec2 pixels{block.x * c.scale.x * ppd_, block.y * c.scale.y * ppd_};
    // The text colour is already in the texture, so only the shade tints it; multiplying by
    // c.color again would darken it twice.
    Blit(label.texture, {center, pixels}, c, {c.shade.r, c.shade.g, c.shade.b, c.shade.a * c.color.a});
}

}  // namespace tt
