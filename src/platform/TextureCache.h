#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Vec2.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace tt {

// Sprite textures for one SDL renderer. SVGs are rasterised at the size they appear on
// screen, rounded up to a size bucket, so a zoom does not rasterise every frame; each
// (sprite, bucket) is made once and kept across scenes until the memory budget runs out.
// A sprite that is missing or unreadable is reported once and drawn as a placeholder.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer, size_t byteBudget = size_t{256} << 20);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A texture for the sprite drawn at `pixels` on screen; `grey` gives the greyed variant.
    SDL_Texture* Get(const std::string& sprite, Vec2 pixels, bool grey = false);
    // The same when it is already held at that size (or is a placeholder); null otherwise.
    SDL_Texture* Lookup(const std::string& sprite, Vec2 pixels, bool grey = false);
    // The longer side, in pixels, the sprite is rasterised at for an on-screen size.
    static int Bucket(float pixels);

    // Starts a frame: resets the time allowed for re-rasterising at a new size. While that
    // time is spent, a sprite already held at another size stands in (negative: no limit).
    void BeginFrame(double upgradeMilliseconds = -1);
    bool UsedStandIn() const { return usedStandIn_; }
    // Rasterises what these draws lack, several at once (a scene's first frame). With a time
    // limit set, only sprites not held at any size yet.
    struct Request {
        const std::string* sprite;
        Vec2 pixels;
        bool grey = false;
    };
    void Prepare(const std::vector<Request>& requests);

    size_t rasterisations() const { return rasterisations_; }
    size_t bytes() const { return bytes_; }
    void Clear();

private:
    struct Variant {
        int bucket = 0;
        bool grey = false;
        SDL_Texture* texture = nullptr;
        size_t bytes = 0;
        uint64_t lastUsed = 0;
    };
    struct Entry {
        std::string path;
        bool resolved = false, failed = false, svg = false;
        Vec2 natural{1, 1};
        std::vector<Variant> variants;
    };

    Entry& Resolve(const std::string& sprite);
    Variant* Find(Entry& e, int bucket, bool grey);
    Variant* StandIn(Entry& e, int bucket, bool grey);
    static SDL_Surface* Rasterise(const Entry& e, int bucket);
    Variant* Store(const std::string& sprite, Entry& e, int bucket, bool grey, SDL_Surface* surface);
    int BucketFor(const Entry& e, Vec2 pixels) const;
    SDL_Texture* Placeholder();
    void Evict();

    SDL_Renderer* renderer_;
    size_t budget_;
    std::unordered_map<std::string, Entry> entries_;
    SDL_Texture* placeholder_ = nullptr;
    size_t bytes_ = 0, rasterisations_ = 0;
    uint64_t frame_ = 0;
    double upgradeLeft_ = -1;
    bool usedStandIn_ = false;
    int maxSide_ = 4096;
};

}  // namespace tt
