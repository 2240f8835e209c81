#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/RenderItem.h"
#include "platform/math/Vec2.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tt {

// Sprites turned, flipped or scaled, kept the way SDL's software renderer draws them. SDL would
// otherwise redo that work for every draw of every frame; drawn once into a clear target without
// blending and then copied plainly, they come out pixel for pixel the same. A kept copy goes
// once a frame is drawn without it.
class ReshapeCache {
public:
    static constexpr size_t kMaxBytes = size_t{8} << 20;  // about two whole 1280 x 720 frames
    static constexpr int kMaxSide = 4096;  // bigger boxes are drawn directly

    explicit ReshapeCache(SDL_Renderer* renderer);
    ~ReshapeCache();
    ReshapeCache(const ReshapeCache&) = delete;
    ReshapeCache& operator=(const ReshapeCache&) = delete;

    // Turns `item` (a copy of the sprite texture `serial`, placed in whole pixels, with its box)
    // into a plain copy of a kept texture covering its box. False, item untouched, without one.
    bool Replace(RenderItem& item, uint64_t serial);
    void BeginFrame();
    void Clear();
    size_t size() const { return entries_.size(); }

private:
    struct Key {
        uint64_t serial;
        Vec2 size, pivot;
        float angle;
        int flip;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        int width = 0, height = 0;
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };
    Entry* Find(const Key& key, int width, int height);
    static bool Solid(const RenderItem& item);
    Entry* Make(const Key& key, const RenderItem& item, bool solid, int width, int height);
    SDL_Texture* Target(int width, int height, uint32_t format) const;
    bool Draw(SDL_Texture* target, const RenderItem& item, bool solid) const;

    SDL_Renderer* renderer_;
    std::vector<Entry> entries_;
    uint64_t frame_ = 0;
    size_t bytes_ = 0;
};

}  // namespace tt
