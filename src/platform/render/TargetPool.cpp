#include "platform/render/TargetPool.h"

#include <SDL.h>

#include <algorithm>

namespace tt {
namespace {
constexpr uint64_t kKeepFrames = 120;
constexpr size_t kMaxTargets = 16;
// About a whole 1280 x 720 frame: a zoom or a scroll changes the region sizes every frame, and
// without a limit the pool would keep a screen's worth of pixels for each of them. A target
// costs little more to make than to fill, so a tight pool loses little.
constexpr size_t kMaxBytes = size_t{4} << 20;

size_t BytesOf(int width, int height) { return static_cast<size_t>(width) * static_cast<size_t>(height) * 4; }

// One side of Fit: [lo, hi) grown to `size`, moved back inside [min, max) where it pokes out.
void FitSide(int& lo, int& hi, int min, int max) {
    int size = std::min((hi - lo + TargetPool::kStep - 1) / TargetPool::kStep * TargetPool::kStep, max - min);
    lo = std::clamp(lo, min, max - size);
    hi = lo + size;
}
}  // namespace

TargetPool::TargetPool(SDL_Renderer* renderer) : renderer_(renderer), format_(SDL_PIXELFORMAT_ARGB8888) {}

void TargetPool::SetFormat(uint32_t format) {
    if (format == format_) return;
    Clear();
    format_ = format;
}

TargetPool::~TargetPool() { Clear(); }

void TargetPool::Clear() {
    for (Entry& e : entries_) SDL_DestroyTexture(e.texture);
    entries_.clear();
}

void TargetPool::Drop(size_t index) {
    SDL_DestroyTexture(entries_[index].texture);
    entries_.erase(entries_.begin() + static_cast<long>(index));
}

void TargetPool::BeginFrame() {
    ++frame_;
    for (size_t i = entries_.size(); i-- > 0;)
        if (entries_[i].lastUsed + kKeepFrames < frame_) Drop(i);
}

SDL_Texture* TargetPool::Get(int width, int height) {
    for (Entry& e : entries_)
        if (e.width == width && e.height == height) {
            e.lastUsed = frame_;
            return e.texture;
        }
    // A target is drawn and copied out before the next is asked for, so any may go.
    auto full = [&] {
        size_t bytes = BytesOf(width, height);
        for (const Entry& e : entries_) bytes += BytesOf(e.width, e.height);
        return entries_.size() >= kMaxTargets || bytes > kMaxBytes;
    };
    while (!entries_.empty() && full()) {
        auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                       [](const Entry& a, const Entry& b) { return a.lastUsed < b.lastUsed; });
        Drop(static_cast<size_t>(oldest - entries_.begin()));
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    entries_.push_back({width, height, t, frame_});
    return t;
}

PixelRect TargetPool::Fit(PixelRect r, PixelRect area) {
    FitSide(r.x0, r.x1, area.x0, area.x1);
    FitSide(r.y0, r.y1, area.y0, area.y1);
    return r;
}

}  // namespace tt
