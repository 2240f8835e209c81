#include "platform/render/ReshapeCache.h"

#include <SDL.h>

#include <algorithm>

namespace tt {

ReshapeCache::ReshapeCache(SDL_Renderer* renderer) : renderer_(renderer) {}

ReshapeCache::~ReshapeCache() { Clear(); }

void ReshapeCache::Clear() {
    for (Entry& e : entries_) SDL_DestroyTexture(e.texture);
    entries_.clear();
    bytes_ = 0;
}

void ReshapeCache::BeginFrame() {
    ++frame_;
    std::erase_if(entries_, [&](const Entry& e) {
        if (e.lastUsed + 1 >= frame_) return false;
        SDL_DestroyTexture(e.texture);
        bytes_ -= static_cast<size_t>(e.width) * static_cast<size_t>(e.height) * 4;
        return true;
    });
}

ReshapeCache::Entry* ReshapeCache::Find(const Key& key, int width, int height) {
    for (Entry& e : entries_)
        if (e.key == key && e.width == width && e.height == height) return &e;
    return nullptr;
}

bool ReshapeCache::Replace(RenderItem& item, uint64_t serial) {
    const bool solid = Solid(item);
    const int w = solid ? static_cast<int>(item.size.x) : item.box.w();
    const int h = solid ? static_cast<int>(item.size.y) : item.box.h();
    // Past a texture's size a copy would cost more memory than drawing directly saves.
    if (!item.texture || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return false;
    // Only a turn has a pivot: a sprite that grows by less than a pixel keeps its copy.
    const Key key{serial, item.size, item.Upright() ? Vec2{} : item.pivot, item.angle, item.flip};
    Entry* e = Find(key, w, h);
    if (!e && !(e = Make(key, item, solid, w, h))) return false;
    e->lastUsed = frame_;
    item.texture = e->texture;
    item.reshaped = false;
    if (solid) return true;  // the copy is the sprite's own rectangle, as solid as the sprite
    item.at = {static_cast<float>(item.box.x0), static_cast<float>(item.box.y0)};
    item.size = {static_cast<float>(w), static_cast<float>(h)};
    item.pivot = item.size * 0.5f;
    item.angle = 0;
    item.flip = 0;
    item.opaque = false;
    return true;
}

bool ReshapeCache::Solid(const RenderItem& item) {
    // Kept without alpha (see TextureCache::SetOpaqueWithoutAlpha) and only scaled: its copy is
    // made in its own format, which SDL scales into fastest, and covers just its rectangle, as
    // it has no clear pixel to keep around it.
    Uint32 format = 0;
    return item.Upright() && SDL_QueryTexture(item.texture, &format, nullptr, nullptr, nullptr) == 0 &&
           format == SDL_PIXELFORMAT_RGB888;
}

ReshapeCache::Entry* ReshapeCache::Make(const Key& key, const RenderItem& item, bool solid, int width, int height) {
    // Past the budget a sprite is reshaped by SDL as it is drawn: slower, never wrong.
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    if (bytes_ + bytes > kMaxBytes) return nullptr;
    SDL_Texture* t = Target(width, height, solid ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888);
    if (!t) return nullptr;
    if (!Draw(t, item, solid)) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    entries_.push_back({key, width, height, t, frame_});
    bytes_ += bytes;
    return &entries_.back();
}

SDL_Texture* ReshapeCache::Target(int width, int height, uint32_t format) const {
    SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

bool ReshapeCache::Draw(SDL_Texture* target, const RenderItem& item, bool solid) const {
    // Unblended and untinted onto clear pixels: the copy holds exactly what SDL would blend in,
    // and the tint is applied when it is drawn.
    SDL_Texture* was = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, target) != 0) return false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(item.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(item.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(item.texture, 255);
    // A solid copy starts at the sprite's corner, any other at its box's.
    const Vec2 origin = solid ? item.at : Vec2{static_cast<float>(item.box.x0), static_cast<float>(item.box.y0)};
    SDL_FRect dst{item.at.x - origin.x, item.at.y - origin.y, item.size.x, item.size.y};
    SDL_FPoint pivot{item.pivot.x, item.pivot.y};
    bool ok = SDL_RenderCopyExF(renderer_, item.texture, nullptr, &dst, item.angle, &pivot,
                                static_cast<SDL_RendererFlip>(item.flip)) == 0;
    SDL_SetRenderTarget(renderer_, was);
    return ok;
}

}  // namespace tt
