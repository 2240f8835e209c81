/*
 * Finds or makes the texture for a sprite at a given screen size. Fetch resolves the name to an
 * Entry, picks a size bucket and looks for a matching Variant; on a miss Make follows PlanFor,
 * rasterising at once, queuing worker jobs, or both. Surfaces become textures in Store, and Keep
 * adds them to the entry and to the byte totals. BeginFrame must start each frame: it advances the
 * counter that shields textures in use from eviction and takes in the worker's results. Variants
 * live in vectors, so a pointer to one holds only until that entry's list changes.
 */
#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "platform/render/ButtonLook.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteLibrary.h"

namespace tt {
namespace {
// Bucket sizes run 16, 18, 20, 21, 23, 25, 27, 30, 32 and double from there every eight steps,
// give or take the rounding up.
constexpr int kSmallestBucket = 16;
constexpr int kStepsPerOctave = 8;  // buckets about 9 % apart: never visibly soft

bool EndsWith(const std::string& s, const char* tail) {
    size_t n = std::char_traits<char>::length(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, size_t byteBudget) : renderer_(renderer), budget_(byteBudget) {
    SDL_RendererInfo info;
    // The limit is only ever lowered from its default; a renderer that reports 0 as its maximum
    // leaves it alone.
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
        maxSide_ = std::min({maxSide_, info.max_texture_width, info.max_texture_height});
}

TextureCache::~TextureCache() { Clear(); }

// Dropping the entries also forgets which sprites failed, so those are tried again. The frame and
// serial counters carry on, which keeps serials unique across a Clear.
void TextureCache::Clear() {
    worker_.Cancel();
    for (auto& [name, e] : entries_)
        for (Variant& v : e.variants) SDL_DestroyTexture(v.texture);
    entries_.clear();
    if (placeholder_) SDL_DestroyTexture(placeholder_);
    placeholder_ = nullptr;
    bytes_ = exactBytes_ = 0;
}

int TextureCache::Bucket(float pixels) {
    auto size = [](int step) { return static_cast<int>(std::ceil(kSmallestBucket * std::exp2(double(step) / kStepsPerOctave))); };
    // Written as a negation so that NaN also ends up in the smallest bucket.
    if (!(pixels > kSmallestBucket)) return kSmallestBucket;
    // Start just below the answer and walk up: a bucket size is then its own bucket.
    int step = std::max(0, static_cast<int>(std::floor(kStepsPerOctave * std::log2(pixels / kSmallestBucket))) - 1);
    while (size(step) < pixels) ++step;
    // For 100 pixels the walk starts at step 20 and passes 91 and 99 before stopping at 108; for
    // 108 it stops at 108 again.
    return size(step);
}

void TextureCache::BeginFrame() {
    ++frame_;
    usedStandIn_ = false;
    if (exactSizes_ && frame_ % kIdleFrames == 0) LetIdleSourcesGo();
    worker_.Start();  // what the frame before asked for: it is on screen now
    // The wait may have made a result useless: the entry can be gone, marked as failed, or already
    // hold that bucket. Such a surface is freed here, while Store takes ownership of a wanted one.
    for (RasterQueue::Done& d : worker_.TakeFinished()) {
        auto it = entries_.find(d.key.sprite);
        bool wanted = it != entries_.end() && !it->second.failed && !Find(it->second, d.key.bucket, d.key.grey);
        if (wanted && d.surface) {
            Store(d.key.sprite, it->second, d.key.bucket, d.key.grey, d.surface);
            continue;
        }
        if (wanted) Fail(d.key.sprite, it->second, d.error);
        if (d.surface) SDL_FreeSurface(d.surface);
    }
}

// Looks a sprite up once and keeps the answer, a missing file included, until Clear. References to
// unordered_map elements survive rehashing, so callers may hold the Entry while others are added.
TextureCache::Entry& TextureCache::Resolve(const std::string& sprite) {
    Entry& e = entries_[sprite];
    if (e.resolved) return e;
    e.resolved = true;
    e.path = SpriteLibrary::PathFor(sprite);  // reports a missing file itself, once
    e.failed = e.path.empty();
    e.svg = EndsWith(e.path, ".svg");
    e.natural = SpriteLibrary::NaturalSize(sprite);
    return e;
}

int TextureCache::BucketFor(const Entry& e, Vec2 pixels) const {
    // Bucket 0 also keeps bitmaps off the worker: it is never above kQuickSide, and Find already
    // matches whatever could stand in.
    if (!e.svg) return 0;  // bitmaps have one size
    // Enough resolution along both axes, also when the sprite is stretched one way.
    float f = std::max(pixels.x / e.natural.x, pixels.y / e.natural.y);
    // The factor is applied to the longer natural side. A 200x100 sprite drawn at 100x100 needs
    // factor 1 for its height, so it asks for 200 and gets bucket 216.
    return std::min(Bucket(f * std::max(e.natural.x, e.natural.y)), maxSide_);
}

TextureCache::Variant* TextureCache::Find(Entry& e, int bucket, bool grey) {
    for (Variant& v : e.variants)
        if (!v.exact && v.bucket == bucket && v.grey == grey) return &v;
    return nullptr;
}

// The bucket has to match too: it comes from the unrounded size, so two draws with the same whole
// size can belong to different buckets.
TextureCache::Variant* TextureCache::FindExact(Entry& e, int bucket, int width, int height, bool grey) {
    for (Variant& v : e.variants)
        if (v.exact && v.bucket == bucket && v.width == width && v.height == height && v.grey == grey) return &v;
    return nullptr;
}

// Holding 54, 216 and 431, a wish for 108 gets 216 and a wish for 512 gets 431. Greyness must
// match, and exact copies are passed over because they fit just one drawn size.
TextureCache::Variant* TextureCache::StandIn(Entry& e, int bucket, bool grey) {
    Variant* best = nullptr;
    for (Variant& v : e.variants) {
        if (v.grey != grey || v.exact) continue;
        // The nearest bigger one looks best; otherwise the biggest smaller one.
        bool better = !best || (v.bucket >= bucket ? best->bucket < bucket || v.bucket < best->bucket
                                                   : best->bucket < bucket && v.bucket > best->bucket);
        if (better) best = &v;
    }
    return best;
}

// `now` is made before drawing and `later` on the worker; -1 means not needed. Outside lazy mode
// the wanted bucket is made at once. In lazy mode a held size serves meanwhile, and without one a
// big sprite gets a smaller first version: 1024 starts at 512, and so does 2048.
TextureCache::Plan TextureCache::PlanFor(Entry& e, int bucket, bool grey) {
    Plan p;
    if (!lazy_) {
        p.now = bucket;
    } else if ((p.standIn = StandIn(e, bucket, grey))) {
        p.later = bucket;
    } else if (bucket > kQuickSide) {
        // A whole-screen backdrop at half size still costs a start-up frame tens of ms.
        p.now = Bucket(bucket / (bucket > 2 * kQuickSide ? 4.f : 2.f));
        p.later = bucket;
    } else {
        p.now = bucket;
    }
    return p;
}

void TextureCache::MakeLater(const std::string& sprite, const Entry& e, int bucket, bool grey) {
    // Everything is captured by value because the job can outlive this call and the Entry it
    // describes.
    worker_.Submit({sprite, bucket, grey}, [path = e.path, svg = e.svg, natural = e.natural, bucket, grey] {
        return Rasterise(path, svg, natural, bucket, grey);
    });
}

// Returns a surface the caller must free, or null with the reason in SDL's error text. It touches
// no cache state, so it can run on other threads.
SDL_Surface* TextureCache::Rasterise(const std::string& path, bool svg, Vec2 natural, int bucket, bool grey) {
    SDL_Surface* s = nullptr;
    if (svg) {
        // Only the longer side is given; for the side passed as 0 SDL_image keeps the aspect
        // ratio.
        bool wide = natural.x >= natural.y;
        if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
            s = IMG_LoadSizedSVG_RW(rw, wide ? bucket : 0, wide ? 0 : bucket);
            SDL_RWclose(rw);
        }
    } else {
        s = IMG_Load(path.c_str());
    }
    // One layout for all that follows: the opacity scan reads 32-bit pixels and WithoutAlpha
    // uploads the bytes as they are. A failed conversion leaves null and counts as a failed load.
    if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        s = argb;
    }
    if (s && grey) ButtonLook::GreySurface(s);
    return s;
}

// From here until Clear the sprite is drawn as the placeholder, even if other sizes of it are
// held. Callers skip failed entries, which keeps this to one report per sprite.
void TextureCache::Fail(const std::string& sprite, Entry& e, const std::string& why) {
    Log::Error("sprite \"" + sprite + "\": cannot draw " + e.path + ": " + why);
    e.failed = true;
}

bool TextureCache::Opaque(SDL_Surface* s) {
    // A colour key makes pixels see-through whatever their alpha says.
    if (SDL_HasColorKey(s)) return false;
    const Uint32 amask = s->format->Amask;
    if (amask == 0) return true;
    // The scan below reads 32-bit pixels, so other layouts with alpha are reported as not opaque
    // without looking.
    if (s->format->BytesPerPixel != 4) return false;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & amask) != amask) return false;
    }
    return true;
}

// Takes ownership of `surface` and frees it whether or not the upload works. Null means the sprite
// has just been marked as failed.
TextureCache::Variant* TextureCache::Store(const std::string& sprite, Entry& e, int bucket, bool grey,
                                           SDL_Surface* surface) {
    ++rasterisations_;
    Variant v;
    v.bucket = bucket;
    v.grey = grey;
    v.opaque = Opaque(surface);
    v.width = surface->w;
    v.height = surface->h;
    const bool withoutAlpha = v.opaque && opaqueWithoutAlpha_ && surface->format->format == SDL_PIXELFORMAT_ARGB8888;
    v.texture = withoutAlpha ? WithoutAlpha(surface) : SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!v.texture) {
        Fail(sprite, e, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(v.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(v.texture, SDL_ScaleModeLinear);
    return Keep(e, v);
}

TextureCache::Variant* TextureCache::Keep(Entry& e, Variant v) {
    // Counted at four bytes per pixel, so 100x50 is 20000 bytes.
    v.bytes = static_cast<size_t>(v.width) * v.height * 4;
    v.lastUsed = frame_;
    v.serial = ++serials_;
    e.variants.push_back(v);
    bytes_ += v.bytes;
    if (v.exact) exactBytes_ += v.bytes;
    if (bytes_ > budget_) Evict();  // never what this frame uses, but it may move it
    // push_back and Evict can both move the list's elements, so the new one is found again by its
    // serial. Its lastUsed is this frame, which protects it from Evict.
    for (Variant& kept : e.variants)
        if (kept.serial == v.serial) return &kept;
    return nullptr;
}

// Never reported as opaque, because the frame's rounded corners are transparent.
TextureCache::Found TextureCache::PlaceholderFound() { return {Placeholder(), 1, false, false}; }

TextureCache::Found TextureCache::Fetch(const std::string& sprite, Vec2 pixels, bool grey, bool make) {
    Entry& e = Resolve(sprite);
    if (e.failed) return PlaceholderFound();
    const int bucket = BucketFor(e, pixels);
    // A copy at this size serves without its source, which may have been let go.
    int w = 0, h = 0;
    // WholeSize comes first because it fills the `w` and `h` that FindExact compares.
    if (Variant* x = exactSizes_ && WholeSize(pixels, w, h) ? FindExact(e, bucket, w, h, grey) : nullptr) {
        x->lastUsed = frame_;
        return {x->texture, x->serial, false, x->opaque};
    }
    bool standIn = false;
    Variant* v = Find(e, bucket, grey);
    if (!v) {
        // An empty Found tells the caller that nothing is held at this size; no work is started.
        if (!make) return {};
        v = Make(sprite, e, bucket, grey, standIn);
        if (!v) return PlaceholderFound();
    }
    // Stamped before a copy is tried, since adding the copy may trigger Evict and that spares only
    // what this frame has used.
    v->lastUsed = frame_;
    if (exactSizes_ && !standIn)
        if (Variant* x = ExactCopy(e, *v, pixels)) v = x;
    return {v->texture, v->serial, standIn, v->opaque};
}

SDL_Texture* TextureCache::Lookup(const std::string& sprite, Vec2 pixels, bool grey) {
    return Fetch(sprite, pixels, grey, false).texture;
}

SDL_Texture* TextureCache::Get(const std::string& sprite, Vec2 pixels, bool grey) {
    return Fetch(sprite, pixels, grey, true).texture;
}

TextureCache::Variant* TextureCache::Make(const std::string& sprite, Entry& e, int bucket, bool grey, bool& standIn) {
    Plan plan = PlanFor(e, bucket, grey);
    // Covers both a held size standing in and a smaller first version made below; either way the
    // wanted bucket is still to come.
    if (plan.later >= 0) {
        MakeLater(sprite, e, plan.later, grey);
        usedStandIn_ = standIn = true;
    }
    if (plan.standIn) return plan.standIn;
    SDL_Surface* s = Rasterise(e.path, e.svg, e.natural, plan.now, grey);
    if (!s) {
        Fail(sprite, e, IMG_GetError());
        return nullptr;
    }
    return Store(sprite, e, plan.now, grey, s);
}

TextureCache::Variant* TextureCache::ExactCopy(Entry& e, const Variant& source, Vec2 pixels) {
    int w = 0, h = 0;
    // Nothing is gained when the source already has the drawn size.
    if (!WholeSize(pixels, w, h) || (w == source.width && h == source.height)) return nullptr;
    // This call also records the sighting, so it has to run for draws that end up without a copy.
    const Worth worth = WorthCopying(e, w, h, source.grey);
    if (worth == Worth::No || !RoomForCopy(size_t(w) * h * 4, worth == Worth::Steady)) return nullptr;
    Variant v = source;  // `source` lives in the list Keep grows
    v.exact = true;
    v.steady = worth == Worth::Steady;
    v.width = w;
    v.height = h;
    v.texture = Resized(source.texture, w, h);
    return v.texture ? Keep(e, v) : nullptr;
}

// Fractions are cut off, so 99.7 becomes 99. NaN fails the comparisons and is rejected, and on
// false the outputs are not written.
bool TextureCache::WholeSize(Vec2 pixels, int& width, int& height) const {
    // The renderer drops the fractions of a size; what is not a usable size has no copy.
    if (!(pixels.x >= 1 && pixels.y >= 1 && pixels.x <= maxSide_ && pixels.y <= maxSide_)) return false;
    width = static_cast<int>(pixels.x);
    height = static_cast<int>(pixels.y);
    return true;
}

TextureCache::Worth TextureCache::WorthCopying(Entry& e, int width, int height, bool grey) {
    // Adding to lastFrame avoids an unsigned subtraction that could wrap in early frames. A size
    // last seen in frame 10 is forgotten from frame 251 on.
    std::erase_if(e.sightings, [&](const Sighting& s) { return s.lastFrame + kReturnFrames < frame_; });
    for (Sighting& s : e.sightings) {
        if (s.width != width || s.height != height || s.grey != grey) continue;
        // Drawn in frames 10 to 13, a size reaches streak 4 and is Steady in frame 13. Drawn in
        // frame 10 and then in 15, it is Returned at once. A second draw in the same frame changes
        // neither.
        if (s.lastFrame + 1 == frame_) {
            ++s.streak;
        } else if (s.lastFrame != frame_) {
            s.streak = 1;
            s.returned = true;
        }
        s.lastFrame = frame_;
        return s.streak >= kSteadyFrames ? Worth::Steady : s.returned ? Worth::Returned : Worth::No;
    }
    e.sightings.push_back({width, height, grey, frame_, 1, false});
    return Worth::No;
}

bool TextureCache::RoomForCopy(size_t bytes, bool steady) {
    // Oldest first; a copy in use lately goes only for a steady one, and only if it is a pulse's.
    while (exactBytes_ + bytes > exactBudget_) {
        Entry* owner = nullptr;
        size_t index = 0;
        for (auto& [name, e] : entries_)
            for (size_t i = 0; i < e.variants.size(); ++i) {
                const Variant& v = e.variants[i];
                const bool idle = v.lastUsed + kReturnFrames < frame_;
                // Copies drawn this frame always stay. Others go if unused for more than
                // kReturnFrames, or if a steady size needs the room and they belong to a pulse.
                if (!v.exact || v.lastUsed >= frame_ || !(idle || (steady && !v.steady))) continue;
                if (!owner || v.lastUsed < owner->variants[index].lastUsed) {
                    owner = &e;
                    index = i;
                }
            }
        // With nothing left to drop the copy is refused, and the sprite is drawn scaled from its
        // bucket.
        if (!owner) return false;
        Drop(*owner, index);
    }
    return true;
}

// Later variants move down one place, so indices and pointers into this list are stale afterwards.
// The erase comes last because `v` refers to the element being removed.
void TextureCache::Drop(Entry& e, size_t index) {
    const Variant& v = e.variants[index];
    bytes_ -= v.bytes;
    if (v.exact) exactBytes_ -= v.bytes;
    SDL_DestroyTexture(v.texture);
    e.variants.erase(e.variants.begin() + static_cast<long>(index));
}

void TextureCache::LetIdleSourcesGo() {
    // A sprite that stays at one size is drawn from its copy alone: its rasterised sizes (the
    // copy's source, a first quick look) go once idle, made again should they be wanted. A
    // pulse keeps its source for the sizes it has no copy of.
    for (auto& [name, e] : entries_) {
        int copiesInUse = 0;
        for (const Variant& v : e.variants)
            if (v.exact && v.lastUsed + kReturnFrames >= frame_) ++copiesInUse;
        // No copy in use means the rasterised sizes may still be needed, and several mean a pulse.
        if (copiesInUse != 1) continue;
        // Walking backwards means an erase does not shift the indices still to be visited. The
        // sweep runs every 60 frames, so a source last used in frame 100 goes in frame 180.
        for (size_t i = e.variants.size(); i-- > 0;)
            if (!e.variants[i].exact && e.variants[i].lastUsed + kIdleFrames < frame_) Drop(e, i);
    }
}

SDL_Texture* TextureCache::WithoutAlpha(SDL_Surface* argb) const {
    // The same bytes: RGB888 is ARGB8888 with its alpha byte ignored.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, argb->w, argb->h);
    if (t && SDL_UpdateTexture(t, nullptr, argb->pixels, argb->pitch) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    return t;
}

SDL_Texture* TextureCache::Resized(SDL_Texture* source, int width, int height) const {
    // In the source's format the copy holds exactly the pixels a scaled draw would blend.
    Uint32 format = 0;
    if (SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t) return nullptr;
    SDL_Texture* was = SDL_GetRenderTarget(renderer_);
    // Without blending, colour and alpha are written as they are instead of being mixed with the
    // new texture's undefined contents. The modulations are reset so a tint from an earlier draw
    // is not baked into the copy.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    bool ok = SDL_SetRenderTarget(renderer_, t) == 0 && SDL_RenderCopy(renderer_, source, nullptr, nullptr) == 0;
    // The previous target and the source's blend mode are put back even when the copy failed, or
    // later draws would go to the wrong place.
    SDL_SetRenderTarget(renderer_, was);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    if (!ok) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// Lists what must be rasterised before drawing and hands the rest to the worker. Jobs point at the
// requests' sprite names, so the requests must outlive them.
std::vector<TextureCache::Job> TextureCache::JobsFor(const std::vector<Request>& requests) {
    std::vector<Job> jobs;
    for (const Request& r : requests) {
        Entry& e = Resolve(*r.sprite);
        if (e.failed) continue;
        const int bucket = BucketFor(e, r.pixels);
        if (Find(e, bucket, r.grey)) continue;
        Plan plan = PlanFor(e, bucket, r.grey);
        if (plan.later >= 0) MakeLater(*r.sprite, e, plan.later, r.grey);
        if (plan.standIn) continue;
        // Different buckets can share a first version: in lazy mode 1024 and 2048 both start at
        // 512, which should be made once.
        bool queued = std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) {
            return j.entry == &e && j.bucket == plan.now && j.grey == r.grey;
        });
        if (!queued) jobs.push_back({r.sprite, &e, plan.now, r.grey, nullptr, {}});
    }
    return jobs;
}

void TextureCache::RasteriseAll(std::vector<Job>& jobs) {
    // SVGs on every core; bitmaps on this thread only, as SDL_image sets up its PNG loader
    // on first use without a lock.
    auto make = [](Job& j) {
        j.surface = Rasterise(j.entry->path, j.entry->svg, j.entry->natural, j.bucket, j.grey);
        // SDL keeps its error text per thread, so it is copied on the thread where the decode
        // failed.
        if (!j.surface) j.error = IMG_GetError();
    };
    // Each index is handed out once, so no two threads touch the same job and the list needs no
    // lock.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < jobs.size();)
            if (jobs[i].entry->svg) make(jobs[i]);
    };
    // hardware_concurrency may return 0 when the count is unknown.
    const unsigned cores = RasterQueue::kThreaded ? std::max(1u, std::thread::hardware_concurrency()) : 1;
    size_t workers = std::min<size_t>(jobs.size(), cores);
    std::vector<std::thread> threads;
    // Starts at 1 because this thread works too: five jobs on eight cores start four threads.
    for (size_t i = 1; i < workers; ++i)
        threads.emplace_back([&] {
            work();
            SDL_TLSCleanup();  // the error text of a failed decode lives in SDL's per-thread state
        });
    work();
    for (std::thread& t : threads) t.join();
    for (Job& j : jobs)
        if (!j.entry->svg) make(j);
}

void TextureCache::Prepare(const std::vector<Request>& requests) {
    std::vector<Job> jobs = JobsFor(requests);
    RasteriseAll(jobs);
    // Textures are created here, after the threads have joined, on the calling thread. The check
    // on `failed` keeps a sprite with several broken jobs to one report.
    for (Job& j : jobs) {
        if (j.surface)
            Store(*j.sprite, *j.entry, j.bucket, j.grey, j.surface);
        else if (!j.entry->failed)
            Fail(*j.sprite, *j.entry, j.error);
    }
}

void TextureCache::Evict() {
    // Oldest first, never what this frame has drawn.
    while (bytes_ > budget_) {
        Entry* owner = nullptr;
        size_t index = 0;
        for (auto& [name, e] : entries_)
            for (size_t i = 0; i < e.variants.size(); ++i)
                if (e.variants[i].lastUsed < frame_ &&
                    (!owner || e.variants[i].lastUsed < owner->variants[index].lastUsed)) {
                    owner = &e;
                    index = i;
                }
        // The budget can be exceeded: when everything left was used this frame, eviction stops
        // until a later one.
        if (!owner) return;
        Drop(*owner, index);
    }
}

SDL_Texture* TextureCache::Placeholder() {
    if (placeholder_) return placeholder_;
    // A magenta and white checker in a dark rounded frame: plainly "art missing here".
    const int n = 64, radius = 12, border = 4;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // How far the pixel lies beyond the centre of the nearest corner circle, 0 along the
            // straight parts. Pixel (0, 0) gets 12 and 12, a distance of about 17, so it falls
            // outside the radius and stays transparent.
            int dx = std::max({radius - x, x - (n - 1 - radius), 0}), dy = std::max({radius - y, y - (n - 1 - radius), 0});
            float d = std::sqrt(float(dx * dx + dy * dy));  // distance into a rounded corner
            bool inside = d <= radius;
            bool edge = d > radius - border || x < border || y < border || x >= n - border || y >= n - border;
            bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
            Uint32 c = !inside ? SDL_MapRGBA(s->format, 0, 0, 0, 0)
                       : edge  ? SDL_MapRGBA(s->format, 0x3b, 0x2a, 0x4a, 255)
                       : magenta ? SDL_MapRGBA(s->format, 255, 0, 255, 255)
                                 : SDL_MapRGBA(s->format, 255, 255, 255, 255);
            // The pitch is in bytes, so it is divided by the four bytes of a pixel.
            px[y * (s->pitch / 4) + x] = c;
        }
    placeholder_ = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (placeholder_) {
        SDL_SetTextureBlendMode(placeholder_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);  // crisp checks at any size
    }
    return placeholder_;
}

}  // namespace tt
