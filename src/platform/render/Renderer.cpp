/*
 * Draws a list in two steps: Resolve turns each command into a RenderItem in target pixels with a
 * footprint, then the whole area or a few regions are painted from those items in list order.
 * found_, items_ and footprints_ share the command's index, and shownFootprints_ carries one
 * frame's footprints into the next comparison. BeginFrame has to come first, since it sets the
 * scale and origin the conversions use. Drawing over the last frame needs software_; without it,
 * or when a region's target cannot be had, the frame is drawn whole.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/DrawList.h"
#include "platform/ui/Screen.h"

namespace tt {
namespace {
constexpr float kRadians = 3.14159265358979f / 180.f;

// The added half rounds to nearest instead of down: 0.5 gives 127.5 + 0.5, so 128. Values outside
// 0 to 1 are clamped first, so the cast cannot overflow.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
uint32_t Rgb(Color c) { return (uint32_t{Byte(c.r)} << 16) | (uint32_t{Byte(c.g)} << 8) | Byte(c.b); }
Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
void SetDrawColor(SDL_Renderer* r, Color c) { SDL_SetRenderDrawColor(r, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)); }
uint32_t Packed(Color c) {
    return uint32_t{Byte(c.r)} << 24 | uint32_t{Byte(c.g)} << 16 | uint32_t{Byte(c.b)} << 8 | Byte(c.a);
}
// Compared as bytes, because that is what SDL is given: 0.999 already rounds to 255 and counts as
// untinted.
bool Untinted(Color c) { return Byte(c.r) == 255 && Byte(c.g) == 255 && Byte(c.b) == 255 && Byte(c.a) == 255; }
SDL_Rect ToSdl(const PixelRect& r) { return {r.x0, r.y0, r.w(), r.h()}; }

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

Renderer::Renderer(SDL_Renderer* renderer, uint32_t outputFormat)
    : r_(renderer), textures_(renderer), text_(renderer), shapes_(renderer), reshapes_(renderer), targets_(renderer) {
    SDL_RendererInfo info;
    // info is filled only if the query succeeds, so its flags are tested after that. Target
    // textures are required as well, because regions are painted into them before being copied in.
    software_ = SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
                (info.flags & SDL_RENDERER_TARGETTEXTURE);
    textures_.SetExactSizes(software_);
    // A software renderer's textures are the process's own memory.
    if (software_) {
        textures_.SetBudget(kSoftwareTextureBudget);
        textures_.SetExactBudget(kSoftwareCopyBudget);
    }
    // A window's pixels are mostly RGB888: SDL copies solid sprites and regions of that format
    // onto them row by row, where it would drop each pixel's alpha one by one.
    if (software_ && outputFormat == SDL_PIXELFORMAT_RGB888) {
        textures_.SetOpaqueWithoutAlpha(true);
        targets_.SetFormat(SDL_PIXELFORMAT_RGB888);
    }
}

Renderer::~Renderer() = default;

// With shownFootprints_ empty, CanDrawOver refuses to draw over a list that had commands, so the
// next frame after it is drawn whole.
void Renderer::ClearCaches() {
    textures_.Clear();
    text_.Clear();
    shapes_.Clear();
    reshapes_.Clear();
    targets_.Clear();
    shownFootprints_.clear();
}

float Renderer::QuantisedScale(float scale) {
    // Written as a negation so that NaN is caught along with zero and negative scales, none of
    // which has a usable logarithm.
    if (!(scale > 0)) return 1;
    // A scale of 1.05 is 0.56 of a step, which rounds up to 1 and gives 2^(1/8), about 1.09. The
    // small subtraction keeps a scale already on a step from being pushed to the next one by float
    // error.
    return std::exp2(std::ceil(8 * std::log2(scale) - 1e-4f) / 8);
}

// Design y runs up and target y runs down, so a point at kDesignHeight lands on origin_.y, the top
// of the design area.
Vec2 Renderer::ToPixels(Vec2 d) const { return {origin_.x + d.x * ppd_, origin_.y + (Screen::kDesignHeight - d.y) * ppd_}; }

Vec2 Renderer::Pixels(const DrawCommand& c) const { return {c.size.x * c.scale.x * ppd_, c.size.y * c.scale.y * ppd_}; }

PixelRect Renderer::Area() const {
    Rect vp = Screen::DesignViewport();
    return {static_cast<int>(std::lround(vp.min.x)), static_cast<int>(std::lround(vp.min.y)),
            static_cast<int>(std::lround(vp.max.x)), static_cast<int>(std::lround(vp.max.y))};
}

PixelRect Renderer::Output() const { return {0, 0, Screen::width(), Screen::height()}; }

void Renderer::BeginFrame() {
    textures_.BeginFrame();
    text_.BeginFrame();
    shapes_.BeginFrame();
    reshapes_.BeginFrame();
    targets_.BeginFrame();
    ppd_ = Screen::PixelsPerDesignUnit();
    origin_ = Screen::DesignViewport().min;
}

// Resolve has to precede the comparison, which reads the new footprints_. PlanRegions is asked
// only when the comparison did not already call for a whole frame, and it can still turn the frame
// into one.
void Renderer::Draw(const DrawList& list, const DrawList* shown) {
    BeginFrame();
    Resolve(list);
    changed_.clear();
    bool over = CanDrawOver(list, shown);
    if (over) {
        dirty_.Compare({shown->commands, shownFootprints_}, {list.commands, footprints_}, Area());
        over = !dirty_.whole() && PlanRegions();
    }
    if (over)
        DrawRegions(list.background);
    else
        DrawWhole(list.background);
    // Tests drewWhole_ rather than over, because DrawRegions may have fallen back to a whole
    // frame.
    step_ = drewWhole_ ? DirtyRegions::kFar : dirty_.step();
    // Done however the frame was drawn, so the next call compares against this list. The old
    // vector is reused as storage.
    std::swap(shownFootprints_, footprints_);
}

// The footprints were made from the shown list, so a different count means they do not belong to
// it. Another screen size moves the design area, and another background changes pixels that no
// command covers.
bool Renderer::CanDrawOver(const DrawList& list, const DrawList* shown) const {
    return software_ && shown && shown->commands.size() == shownFootprints_.size() &&
           shown->screenWidth == list.screenWidth && shown->screenHeight == list.screenHeight &&
           shown->background == list.background;
}

bool Renderer::PlanRegions() {
    const PixelRect area = Area();
    regions_.clear();
    for (const PixelRect& r : dirty_.rects()) regions_.push_back(TargetPool::Fit(r, area));
    // SDL reshapes a sprite for every region it is drawn in, and a pixel in two regions is drawn
    // twice: such regions are cheaper as one, unless the one would take in much more besides.
    for (bool joined = true; joined;) {
        // Each join erases a region and starts the search again: the indices have shifted, and the
        // larger region may now meet one it missed before. The loop ends because every join leaves
        // one region fewer.
        joined = false;
        for (size_t a = 0; a < regions_.size() && !joined; ++a)
            for (size_t b = a + 1; b < regions_.size() && !joined; ++b) {
                if (!regions_[a].Overlaps(regions_[b]) && !ShareAReshaped(regions_[a], regions_[b])) continue;
                const PixelRect one = TargetPool::Fit(regions_[a].Union(regions_[b]), area);
                // Leaving aside what Fit adjusts, two 100 by 100 regions sharing one corner pixel
                // would join into 199 by 199, 39601 pixels against 20000, and stay apart. Shifted
                // by 10 along one axis they make 110 by 100, 11000 pixels, and join.
                if (one.Area() > regions_[a].Area() + regions_[b].Area()) continue;
                regions_[a] = one;
                regions_.erase(regions_.begin() + static_cast<long>(b));
                joined = true;
            }
    }
    int64_t total = 0;
    for (const PixelRect& r : regions_) total += r.Area();
    return total <= DirtyRegions::kWholeShare * static_cast<double>(area.Area());
}

// Replace clears reshaped on the sprites it has a copy for, so those do not count here. What is
// left is sprites it turned down, and rounded rectangles and labels, which are not passed to it.
bool Renderer::ShareAReshaped(const PixelRect& a, const PixelRect& b) const {
    for (const RenderItem& item : items_)
        if (item.reshaped && item.box.Overlaps(a) && item.box.Overlaps(b)) return true;
    return false;
}

void Renderer::Resolve(const DrawList& list) {
    FetchSprites(list);
    const size_t n = list.commands.size();
    items_.resize(n);
    footprints_.resize(n);
    standIns_ = false;
    // The order within a step matters. Settle sets the box, the reshaped flag and the whole-pixel
    // size that Upright and Replace rely on, and found is read for the footprint only after
    // SpriteItem, which may have filled it in.
    for (size_t i = 0; i < n; ++i) {
        const DrawCommand& c = list.commands[i];
        TextureCache::Found& found = found_[i];
        RenderItem item = c.kind == DrawKind::Sprite ? SpriteItem(c, found) : c.kind == DrawKind::Rect ? RectItem(c) : LabelItem(c);
        if (software_) item.Settle();
        // Before any reshaping, which turns the copy into one of a kept texture over its box.
        const bool plain = software_ && c.kind == DrawKind::Sprite && item.Upright();
        if (item.reshaped && c.kind == DrawKind::Sprite) reshapes_.Replace(item, found.serial);
        // The tint is recorded only for plain copies; anything else carries 0 there.
        footprints_[i] = {item.box, found.serial, plain, plain ? Packed(item.color) : 0};
        standIns_ = standIns_ || found.standIn;
        items_[i] = item;
    }
}

void Renderer::FetchSprites(const DrawList& list) {
    // What the cache holds already; the rest is rasterised together, on several cores.
    found_.assign(list.commands.size(), {});
    misses_.clear();
    labels_.clear();
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        if (c.kind != DrawKind::Sprite) continue;
        const Vec2 pixels = Pixels(c);
        found_[i] = textures_.Fetch(c.sprite, pixels, c.grey, false);
        if (!found_[i].texture) misses_.push_back({&c.sprite, pixels, c.grey});
    }
    // A single miss is not worth the threads: SpriteItem fetches it when its turn comes, and
    // labels are then set one by one in LabelItem.
    if (misses_.size() <= 1) return;
    // Labels meanwhile: text is set on a thread of its own while the sprites take the cores.
    for (const DrawCommand& c : list.commands)
        if (c.kind == DrawKind::Text) labels_.push_back(LabelRequest(c));
    text_.PrepareAlongside(labels_, [this] { textures_.Prepare(misses_); });
}

RenderItem Renderer::SpriteItem(const DrawCommand& c, TextureCache::Found& found) {
    Vec2 px = Pixels(c);
    if (px.x < 0.5f && px.y < 0.5f) return {};
    if (!found.texture) found = textures_.Fetch(c.sprite, px, c.grey, true);
    RenderItem item = Copy(found.texture, {c.center, px}, c, Times(c.color, c.shade));
    item.opaque = found.opaque;
    return item;
}

RenderItem Renderer::RectItem(const DrawCommand& c) {
    Place p{c.center, Pixels(c)};
    Color color = Times(c.color, c.shade);
    // The smaller of the two scales sets the radius: scaled 2 by 1, a radius of 8 stays 8 before
    // ppd_. Under half a pixel the corners would not show, and a plain fill does.
    float radius = c.cornerRadius * std::min(c.scale.x, c.scale.y) * ppd_;
    if (radius < 0.5f) return Fill(p, c.angle, color);
    // Made at the size drawn: whole pixels as SDL's software renderer drops the fractions.
    auto side = [&](float v) { return static_cast<int>(software_ ? RenderItem::Whole(v) : std::lround(v)); };
    // The shape is asked for by size and radius alone; its colour is applied as a tint when it is
    // copied, so a colour change needs no other shape.
    SDL_Texture* t = shapes_.RoundedRect(side(p.pixels.x), side(p.pixels.y), static_cast<int>(std::lround(radius)));
    return Copy(t, p, c, color);
}

TextRenderer::Request Renderer::LabelRequest(const DrawCommand& c) const {
    // Rasterised at the size shown (scale rounded up a little), then placed in its rectangle.
    const float ppu = ppd_ * QuantisedScale(std::max(c.scale.x, c.scale.y));
    TextRenderer::Request req;
    req.text = c.text;
    req.pixelSize = std::clamp(static_cast<int>(std::lround(c.fontSize * ppu)), 0, 1024);
    req.bold = c.bold;
    // Only red, green and blue go into the raster. The text's alpha is applied in LabelItem, so a
    // fading label keeps the same request.
    req.rgb = Rgb(c.color);
    if (c.outlineWidth > 0 && c.outlineColor.a > 0) {
        req.outlineRgb = Rgb(c.outlineColor);
        // A visible outline gets at least one pixel, however small the label is drawn.
        req.outlinePixels = std::max(1, static_cast<int>(std::lround(c.outlineWidth * ppu)));
    }
    req.wrapPixels = c.size.x > 0 ? static_cast<int>(c.size.x * ppu) : 0;
    req.align = Horizontal(c.alignment);
    return req;
}

RenderItem Renderer::LabelItem(const DrawCommand& c) {
    // Must match the figure in LabelRequest, since the label's pixels are divided by it to get
    // back to design units. At scale 1.05 text is made for about 1.09 and then drawn slightly
    // smaller.
    const float ppu = ppd_ * QuantisedScale(std::max(c.scale.x, c.scale.y));
    const TextRenderer::Request req = LabelRequest(c);
    TextRenderer::Label label = text_.Get(req);
    if (!label.texture) return {};

    Vec2 block{label.width / ppu, label.height / ppu};  // design units before scale
    TextRenderer::Align h = req.align;
    int v = Vertical(c.alignment);
    // Shifts the block from the middle of its rectangle to the aligned edge: 120 wide in a
    // rectangle of 200, left-aligned, gives (120 - 200) / 2 = -40.
    Vec2 offset{h == TextRenderer::Align::Left    ? (block.x - c.size.x) / 2
                : h == TextRenderer::Align::Right ? (c.size.x - block.x) / 2
                                                  : 0.f,
                v * (c.size.y - block.y) / 2};
    // Copy mirrors the texture only about its own centre, so the offset is mirrored too, and the
    // label flips about the command's centre.
    offset = {offset.x * c.scale.x * (c.flipX ? -1 : 1), offset.y * c.scale.y * (c.flipY ? -1 : 1)};
    float cs = std::cos(c.angle * kRadians), sn = std::sin(c.angle * kRadians);
    Vec2 center = c.center + Vec2{offset.x * cs - offset.y * sn, offset.x * sn + offset.y * cs};
    Vec2 pixels{block.x * c.scale.x * ppd_, block.y * c.scale.y * ppd_};
    // The raster already holds the text colour, so the tint takes its red, green and blue from the
    // shade alone; using c.color again would apply it twice.
    return Copy(label.texture, {center, pixels}, c, {c.shade.r, c.shade.g, c.shade.b, c.shade.a * c.color.a});
}

RenderItem Renderer::Copy(SDL_Texture* t, const Place& p, const DrawCommand& c, Color mod) const {
    RenderItem item;
    // The item returned here still has Op::None, so it keeps its index in items_ but paints
    // nothing.
    if (!t || (p.pixels.x < 0.5f && p.pixels.y < 0.5f)) return item;
    Vec2 at = ToPixels(p.center);
    item.op = RenderItem::Op::Copy;
    item.texture = t;
    item.at = at - p.pixels * 0.5f;
    item.size = p.pixels;
    item.pivot = p.pixels * 0.5f;
    // Design space turns counter-clockwise with y up; SDL turns clockwise with y down.
    item.angle = -c.angle;
    item.flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    item.color = mod;
    return item;
}

RenderItem Renderer::Fill(const Place& p, float angle, Color color) const {
    RenderItem item;
    item.color = color;
    Vec2 at = ToPixels(p.center);
    float hx = p.pixels.x / 2, hy = p.pixels.y / 2;
    if (angle == 0) {
        item.op = RenderItem::Op::Fill;
        item.at = {at.x - hx, at.y - hy};
        item.size = p.pixels;
        return item;
    }
    item.op = RenderItem::Op::Quad;
    float cs = std::cos(-angle * kRadians), sn = std::sin(-angle * kRadians);
    // Listed around the outline, as Emit's two triangles expect: they share the diagonal from
    // corner 0 to corner 2.
    const Vec2 corners[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    for (int i = 0; i < 4; ++i)
        item.corners[i] = {at.x + corners[i].x * cs - corners[i].y * sn, at.y + corners[i].x * sn + corners[i].y * cs};
    return item;
}

void Renderer::DrawWhole(Color background) {
    drewWhole_ = true;
    const PixelRect area = Area(), output = Output();
    // Recorded before any drawing, so it holds for both ways out of this method.
    changed_.push_back(output);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(r_, nullptr);
    if (area != output) {
        SetDrawColor(r_, kLetterbox);
        SDL_RenderClear(r_);
    }
    // In a letterboxed window the design area is a region too, so software scaling there is
    // the same as in the regions of the frames drawn over it.
    if (software_ && area != output && DrawRegion(area, background)) return;
    // Backgrounds bleed past the design area and panels wait off screen: show neither.
    SDL_Rect clip = ToSdl(area);
    if (area != output) SDL_RenderSetClipRect(r_, &clip);
    Paint(area, background, 0, 0);
    // The clip is lifted again so that it does not cut what is drawn on this renderer afterwards.
    SDL_RenderSetClipRect(r_, nullptr);
}

void Renderer::DrawRegions(Color background) {
    drewWhole_ = false;
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    for (const PixelRect& r : regions_) {
        if (!DrawRegion(r, background)) {
            // Regions already copied in are painted over by the whole frame, and DrawWhole reports
            // the full output itself, so their entries would be redundant.
            changed_.clear();
            DrawWhole(background);
            return;
        }
        changed_.push_back(r);
    }
}

bool Renderer::DrawRegion(const PixelRect& r, Color background) {
    SDL_Texture* t = targets_.Get(r.w(), r.h());
    // Both failures come before anything is painted, so the caller can still draw the area another
    // way.
    if (!t || SDL_SetRenderTarget(r_, t) != 0) return false;
    Paint(r, background, r.x0, r.y0);
    // The target has to be released before the copy, which would otherwise go into the texture
    // being read.
    SDL_SetRenderTarget(r_, nullptr);
    SDL_Rect dst = ToSdl(r);
    SDL_RenderCopy(r_, t, nullptr, &dst);
    return true;
}

void Renderer::Paint(const PixelRect& r, Color background, int ox, int oy) {
    // Solid, so writing it beats blending it (which SDL's software renderer does pixel by pixel).
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SetDrawColor(r_, {background.r, background.g, background.b, 1});
    // ox and oy are the target's corner in output pixels: for a region starting at x 300 the fill
    // starts at 0 and an item at 320 lands at 20. Drawn straight to the output, both are 0.
    SDL_Rect fill{r.x0 - ox, r.y0 - oy, r.w(), r.h()};
    SDL_RenderFillRect(r_, &fill);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    // List order is kept so later commands cover earlier ones. Boxes are set by Settle, which runs
    // only with software_, so otherwise every item is emitted.
    for (const RenderItem& item : items_)
        if (!software_ || item.box.Overlaps(r)) Emit(item, ox, oy);
}

void Renderer::Emit(const RenderItem& item, int ox, int oy) const {
    const Color c = item.color;
    switch (item.op) {
        case RenderItem::Op::None: return;
        case RenderItem::Op::Copy: {
            SDL_Texture* t = item.texture;
            // Items can share a texture and SDL keeps these settings on it, so they are set for
            // each copy; the last user's tint would show otherwise.
            SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
            SDL_SetTextureAlphaMod(t, Byte(c.a));
            // Nothing shows through a solid sprite drawn untinted: copying beats blending.
            if (software_) SDL_SetTextureBlendMode(t, item.opaque && Untinted(c) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_FRect dst{item.at.x - ox, item.at.y - oy, item.size.x, item.size.y};
            SDL_FPoint pivot{item.pivot.x, item.pivot.y};
            SDL_RenderCopyExF(r_, t, nullptr, &dst, item.angle, &pivot, static_cast<SDL_RendererFlip>(item.flip));
            return;
        }
        case RenderItem::Op::Fill: {
            SetDrawColor(r_, c);
            SDL_FRect rect{item.at.x - ox, item.at.y - oy, item.size.x, item.size.y};
            SDL_RenderFillRectF(r_, &rect);
            return;
        }
        case RenderItem::Op::Quad: {
            SDL_Color sc{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
            SDL_Vertex v[4];
            for (int i = 0; i < 4; ++i) v[i] = {{item.corners[i].x - ox, item.corners[i].y - oy}, sc, {0, 0}};
            const int order[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(r_, nullptr, v, 4, order, 6);
            return;
        }
    }
}

}  // namespace tt
