#pragma once
#include <cstdint>
#include <map>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace tt {

// White anti-aliased rounded rectangles for one SDL renderer, tinted when drawn; made at the
// pixel size they are shown at and kept while in use.
class ShapeCache {
public:
    explicit ShapeCache(SDL_Renderer* renderer);
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    SDL_Texture* RoundedRect(int width, int height, int radius);
    void BeginFrame();
    void Clear();

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };
    SDL_Texture* Make(int width, int height, int radius) const;

    SDL_Renderer* renderer_;
    std::map<std::tuple<int, int, int>, Entry> cache_;
    uint64_t frame_ = 0;
};

}  // namespace tt
