#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/PixelRect.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tt {

// Render targets of given sizes for one SDL renderer, kept while they keep being asked for, so
// the regions of a lively screen do not make new textures every frame. Targets copy without
// blending.
class TargetPool {
public:
    static constexpr int kStep = 16;  // region sizes are rounded up to this

    explicit TargetPool(SDL_Renderer* renderer);
    ~TargetPool();
    TargetPool(const TargetPool&) = delete;
    TargetPool& operator=(const TargetPool&) = delete;

    // Null when the renderer cannot make one.
    SDL_Texture* Get(int width, int height);
    // The pixel format of targets made from now on (SDL_PIXELFORMAT_*): best the one they are
    // copied onto, which then takes them row by row.
    void SetFormat(uint32_t format);
    void BeginFrame();
    void Clear();

    // `r` grown to a size of whole steps, still inside `area`, so sizes repeat.
    static PixelRect Fit(PixelRect r, PixelRect area);

private:
    struct Entry {
        int width = 0, height = 0;
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };
    void Drop(size_t index);

    SDL_Renderer* renderer_;
    std::vector<Entry> entries_;
    uint64_t frame_ = 0;
    uint32_t format_;
};

}  // namespace tt
