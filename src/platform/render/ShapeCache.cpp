/*
 * Draws rounded rectangles on the CPU once and hands out the textures by clamped width, height and
 * radius. RoundedRect stamps the entry it returns with the current frame number; BeginFrame
 * advances that number and drops entries long unused. The cache owns its textures, so callers must
 * not destroy them.
 */
#include "platform/render/ShapeCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace tt {
namespace {
constexpr uint64_t kKeepFrames = 300;
constexpr int kMaxSide = 4096;
}  // namespace

ShapeCache::ShapeCache(SDL_Renderer* renderer) : renderer_(renderer) {}

ShapeCache::~ShapeCache() { Clear(); }

void ShapeCache::Clear() {
    for (auto& [key, e] : cache_) SDL_DestroyTexture(e.texture);
    cache_.clear();
}

void ShapeCache::BeginFrame() {
    ++frame_;
    // Sweeps run on every 64th frame from 320 on. A shape last used in frame 20 survives the one
    // at 320, as 20 + 300 is not below 320, and goes at 384.
    if (frame_ % 64 != 0 || frame_ < kKeepFrames) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second.lastUsed + kKeepFrames < frame_) {
            SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Texture* ShapeCache::RoundedRect(int width, int height, int radius) {
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    // Clamped before the lookup, so a 40 x 20 request with radius 50 shares the entry of radius
    // 10.
    radius = std::clamp(radius, 0, std::min(width, height) / 2);
    Entry& e = cache_[{width, height, radius}];
    // A failed Make leaves null here, so the next request tries again.
    if (!e.texture) e.texture = Make(width, height, radius);
    e.lastUsed = frame_;
    return e.texture;
}

SDL_Texture* ShapeCache::Make(int w, int h, int radius) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const float r = static_cast<float>(radius);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            // Distance from the pixel centre into the nearest corner circle gives the coverage.
            float px = x + 0.5f, py = y + 0.5f;
            float dx = std::max({r - px, px - (w - r), 0.f}), dy = std::max({r - py, py - (h - r), 0.f});
            float d = std::sqrt(dx * dx + dy * dy);
            // With radius 10, pixel (2, 3) has dx 7.5 and dy 6.5, so d is about 9.92 and cover
            // 0.58. Without the zero case, radius 0 would leave the whole shape at half cover.
            float cover = d == 0 ? 1.f : std::clamp(r + 0.5f - d, 0.f, 1.f);
            row[x] = SDL_MapRGBA(s->format, 255, 255, 255, static_cast<Uint8>(cover * 255 + 0.5f));
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

}  // namespace tt
