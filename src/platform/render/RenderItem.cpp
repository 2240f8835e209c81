/*
 * Drops an item's geometry to whole target pixels and works out the box of pixels it may touch.
 * Settle rewrites the item in place according to its op, and Renderer compares frames and picks
 * items for a region by the box it leaves, so it has to run before the box or reshaped is read.
 * Settle, Upright and CopyBox treat a full turn of 360 degrees as no turn.
 */
#include "platform/render/RenderItem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace tt {
namespace {
constexpr float kRadians = 3.14159265358979f / 180.f;
constexpr float kFar = 1 << 24;  // keeps far-off positions inside an int

Vec2 Whole(Vec2 v) { return {RenderItem::Whole(v.x), RenderItem::Whole(v.y)}; }

PixelRect Around(const Vec2* points, int n, int margin) {
    float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, points[i].x), y0 = std::min(y0, points[i].y);
        x1 = std::max(x1, points[i].x), y1 = std::max(y1, points[i].y);
    }
    PixelRect r{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), static_cast<int>(std::ceil(x1)),
                static_cast<int>(std::ceil(y1))};
    return r.Grown(margin);
}
}  // namespace

// Truncates towards zero, so 3.7 gives 3 and -3.7 gives -3. The clamp comes first because casting
// a float outside int's range is undefined.
float RenderItem::Whole(float v) { return static_cast<float>(static_cast<int>(std::clamp(v, -kFar, kFar))); }

void RenderItem::Settle() {
    switch (op) {
        case Op::None: return;
        case Op::Copy: {
            at = tt::Whole(at);
            size = tt::Whole(size);
            box = CopyBox();
            int w = 0, h = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
            // If the query fails, w and h stay 0 and the copy counts as reshaped.
            reshaped = std::fmod(angle, 360.f) != 0 || flip || w != size.x || h != size.y;
            return;
        }
        case Op::Fill: {
            at = tt::Whole(at);
            // A fill keeps at least one pixel a side: a bar 0.4 wide becomes 1, not nothing.
            size = {std::max(Whole(size.x), 1.f), std::max(Whole(size.y), 1.f)};
            const Vec2 ends[2] = {at, at + size};
            box = Around(ends, 2, 1);
            return;
        }
        case Op::Quad:
            for (Vec2& v : corners) v = tt::Whole(v);
            box = Around(corners, 4, 1);
            return;
    }
}

bool RenderItem::Upright() const { return op == Op::Copy && std::fmod(angle, 360.f) == 0 && !flip; }

PixelRect RenderItem::CopyBox() const {
    Vec2 a = at, b = at + size;
    const Vec2 rect[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
    if (std::fmod(angle, 360.f) == 0) return Around(rect, 4, 1);
    // Turned about the pivot; SDL rounds the pivot and the turned rectangle its own way.
    Vec2 c = at + pivot;
    float cs = std::cos(angle * kRadians), sn = std::sin(angle * kRadians);
    Vec2 turned[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 d = rect[i] - c;
        turned[i] = {c.x + d.x * cs - d.y * sn, c.y + d.x * sn + d.y * cs};
    }
    return Around(turned, 4, 3);
}

}  // namespace tt
