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
    const int w = item.box.w(), h = item.box.h();
    // Past a texture's size a copy would cost more memory than drawing directly saves.
    if (!item.texture || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return false;
    // Only a turn has a pivot: a sprite that grows by less than a pixel keeps its copy.
    const Key key{serial, item.size, item.Upright() ? Vec2{} : item.pivot, item.angle, item.flip};
    Entry* e = Find(key, w, h);
    if (!e && !(e = Make(key, item))) return false;
    e->lastUsed = frame_;
    item.texture = e->texture;
    item.at = {static_cast<float>(item.box.x0), static_cast<float>(item.box.y0)};
    item.size = {static_cast<float>(w), static_cast<float>(h)};
    item.pivot = item.size * 0.5f;
    item.angle = 0;
    item.flip = 0;
    item.opaque = false;
    item.reshaped = false;
    return true;
}

ReshapeCache::Entry* ReshapeCache::Make(const Key& key, const RenderItem& item) {
    const int w = item.box.w(), h = item.box.h();
    // Past the budget a sprite is reshaped by SDL as it is drawn: slower, never wrong.
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    if (bytes_ + bytes > kMaxBytes) return nullptr;
    SDL_Texture* t = Target(w, h);
    if (!t) return nullptr;
    if (!Draw(t, item)) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    entries_.push_back({key, w, h, t, frame_});
    bytes_ += bytes;
    return &entries_.back();
}

SDL_Texture* ReshapeCache::Target(int width, int height) const {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

bool ReshapeCache::Draw(SDL_Texture* target, const RenderItem& item) const {
    // Unblended and untinted onto clear pixels: the copy holds exactly what SDL would blend in,
    // and the tint is applied when it is drawn.
    SDL_Texture* was = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, target) != 0) return false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(item.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(item.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(item.texture, 255);
    SDL_FRect dst{item.at.x - item.box.x0, item.at.y - item.box.y0, item.size.x, item.size.y};
    SDL_FPoint pivot{item.pivot.x, item.pivot.y};
    bool ok = SDL_RenderCopyExF(renderer_, item.texture, nullptr, &dst, item.angle, &pivot,
                                static_cast<SDL_RendererFlip>(item.flip)) == 0;
    SDL_SetRenderTarget(renderer_, was);
    return ok;
}

}  // namespace tt
