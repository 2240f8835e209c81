#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/RasterQueue.h"
#include "platform/math/Vec2.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace tt {

// Sprite textures for one SDL renderer. SVGs are rasterised at the size they appear on
// screen, rounded up to a size bucket, so a zoom does not rasterise every frame; each
// (sprite, bucket) is made once and kept across scenes until the memory budget runs out.
// A sprite that is missing or unreadable is reported once and drawn as a placeholder.
//
// Exact mode (screenshots) makes everything at once. Lazy mode (a window) never waits for
// a size it can stand in for: a sprite held at another size is drawn from that while the new
// size is made on a worker thread, and a big sprite seen for the first time is made at half
// (or, for a whole-screen one, a quarter) size first.
//
// Software renderers draw faster from textures at exactly the size shown: with exact sizes on, a
// sprite drawn at one whole-pixel size for a few frames, or again at a size it had a moment
// ago (a gentle pulse), gets a copy made at that size. Copies keep to a budget of their own: a
// pulse's sizes take what steady sprites leave and never push out one still in use, so a
// sprite that would not fit is drawn scaled instead of being copied again every frame. A
// rasterised size that only served to make copies is let go once it has been idle a while.
// Textures are in SDL's ARGB8888, the layout its software blitters are fastest with.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer, size_t byteBudget = size_t{256} << 20);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    struct Found {
        SDL_Texture* texture = nullptr;
        uint64_t serial = 0;   // tells textures apart, also when a pointer is reused
        bool standIn = false;  // another size, drawn while the right one is made
        bool opaque = false;   // no pixel lets anything behind it through
    };
    // The texture for the sprite drawn at `pixels` on screen; `grey` gives the greyed variant.
    // Without `make`, only one already held (or a placeholder). May switch the render target
    // and back, so call it before setting clip rectangles.
    Found Fetch(const std::string& sprite, Vec2 pixels, bool grey, bool make);
    SDL_Texture* Get(const std::string& sprite, Vec2 pixels, bool grey = false);
    SDL_Texture* Lookup(const std::string& sprite, Vec2 pixels, bool grey = false);
    // Rasterises what these draws lack, several at once (a scene's first frame).
    struct Request {
        const std::string* sprite;
        Vec2 pixels;
        bool grey = false;
    };
    void Prepare(const std::vector<Request>& requests);

    // The longer side, in pixels, the sprite is rasterised at for an on-screen size.
    static int Bucket(float pixels);
    // Bigger first sights are made at half size first, more than twice as big at a quarter.
    static constexpr int kQuickSide = 512;
    static constexpr int kSteadyFrames = 4;    // frames at one size before an exact copy is made
    static constexpr int kReturnFrames = 240;  // how long a size is remembered for coming back
    static constexpr int kIdleFrames = 60;     // a size not drawn this long, while another is, may go

    void SetLazy(bool lazy) { lazy_ = lazy; }
    void SetBudget(size_t bytes) { budget_ = bytes; }
    void SetExactSizes(bool exact) { exactSizes_ = exact; }
    void SetExactBudget(size_t bytes) { exactBudget_ = bytes; }
    // Sprites with no see-through pixel kept without alpha (SDL's RGB888, ARGB8888's layout with
    // the alpha ignored), for a target of that format: copied onto it row by row, not pixel by pixel.
    void SetOpaqueWithoutAlpha(bool on) { opaqueWithoutAlpha_ = on; }
    // Starts a frame, taking in what the worker has finished.
    void BeginFrame();
    // True when this frame drew a stand-in: the right size is still coming.
    bool UsedStandIn() const { return usedStandIn_; }

    size_t rasterisations() const { return rasterisations_; }
    size_t bytes() const { return bytes_; }
    size_t exactBytes() const { return exactBytes_; }
    void Clear();

private:
    struct Variant {
        int bucket = 0;
        bool grey = false;
        bool exact = false;  // a copy of the bucket's texture at one drawn size
        bool steady = false;  // a copy made for a size that stayed, not one that came back
        bool opaque = false;
        int width = 0, height = 0;
        SDL_Texture* texture = nullptr;
        size_t bytes = 0;
        uint64_t lastUsed = 0;
        uint64_t serial = 0;
    };
    struct Sighting {  // a whole-pixel size a sprite was drawn at lately
        int width, height;
        bool grey;
        uint64_t lastFrame;
        int streak;     // consecutive frames up to lastFrame
        bool returned;  // seen again after a break
    };
    struct Entry {
        std::string path;
        bool resolved = false, failed = false, svg = false;
        Vec2 natural{1, 1};
        std::vector<Variant> variants;
        std::vector<Sighting> sightings;
    };
    struct Plan {
        int now = -1;    // bucket to make before drawing
        int later = -1;  // bucket to make on the worker
        Variant* standIn = nullptr;
    };

    struct Job {  // one rasterisation of a batch
        const std::string* sprite;
        Entry* entry;
        int bucket;
        bool grey;
        SDL_Surface* surface;
        std::string error;
    };

    Entry& Resolve(const std::string& sprite);
    std::vector<Job> JobsFor(const std::vector<Request>& requests);
    static void RasteriseAll(std::vector<Job>& jobs);
    Variant* Find(Entry& e, int bucket, bool grey);
    Variant* FindExact(Entry& e, int bucket, int width, int height, bool grey);
    Variant* StandIn(Entry& e, int bucket, bool grey);
    Plan PlanFor(Entry& e, int bucket, bool grey);
    Variant* Make(const std::string& sprite, Entry& e, int bucket, bool grey, bool& standIn);
    enum class Worth { No, Returned, Steady };
    Variant* ExactCopy(Entry& e, const Variant& source, Vec2 pixels);
    bool WholeSize(Vec2 pixels, int& width, int& height) const;
    Worth WorthCopying(Entry& e, int width, int height, bool grey);
    bool RoomForCopy(size_t bytes, bool steady);
    void Drop(Entry& e, size_t index);
    void LetIdleSourcesGo();
    SDL_Texture* Resized(SDL_Texture* source, int width, int height) const;
    SDL_Texture* WithoutAlpha(SDL_Surface* argb) const;
    static bool Opaque(SDL_Surface* s);
    Variant* Keep(Entry& e, Variant v);
    Found PlaceholderFound();
    void MakeLater(const std::string& sprite, const Entry& e, int bucket, bool grey);
    static SDL_Surface* Rasterise(const std::string& path, bool svg, Vec2 natural, int bucket, bool grey);
    Variant* Store(const std::string& sprite, Entry& e, int bucket, bool grey, SDL_Surface* surface);
    void Fail(const std::string& sprite, Entry& e, const std::string& why);
    int BucketFor(const Entry& e, Vec2 pixels) const;
    SDL_Texture* Placeholder();
    void Evict();

    SDL_Renderer* renderer_;
    size_t budget_;
    std::unordered_map<std::string, Entry> entries_;
    SDL_Texture* placeholder_ = nullptr;
    size_t bytes_ = 0, exactBytes_ = 0, rasterisations_ = 0;
    size_t exactBudget_ = size_t{256} << 20;
    uint64_t frame_ = 0;
    uint64_t serials_ = 1;  // 1 is the placeholder's
    bool lazy_ = false, usedStandIn_ = false, exactSizes_ = false, opaqueWithoutAlpha_ = false;
    int maxSide_ = 4096;
    RasterQueue worker_;
};

}  // namespace tt
