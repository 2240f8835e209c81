/*
 * Turns text requests into SDL textures and holds them in a map keyed by the whole request. Get
 * answers from the map; on a miss Render opens the face through Font, breaks the text with Lines
 * and draws a surface, which Keep uploads and stores. PrepareAlongside takes the same path for
 * many labels, with only Render moved to a second thread. BeginFrame advances the frame counter
 * that Get stamps on entries and that Forget compares against to release old ones.
 */
#include "platform/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <thread>

#include "platform/core/Log.h"
#include "platform/render/RasterQueue.h"

namespace tt {
namespace {
constexpr uint64_t kKeepFrames = 600;  // drawn frames a label survives unseen
constexpr size_t kMaxLabels = 2000;
// Only the size a face is opened at; Render sets the requested size before it measures or draws.
constexpr int kOpenSize = 32;

// Each cast keeps the low byte, so 0x3B2A4A becomes 0x3B, 0x2A, 0x4A, with full alpha.
SDL_Color ToSdl(uint32_t rgb) {
    return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
}

// Straight-alpha "over": SDL's own blend darkens edges drawn onto transparent pixels.
void Over(SDL_Surface* src, SDL_Surface* dst, int x0, int y0) {
    SDL_LockSurface(src);
    for (int y = 0; y < src->h; ++y) {
        int dy = y0 + y;
        if (dy < 0 || dy >= dst->h) continue;
        // Rows are found by pitch, in bytes, and then read as 32-bit pixels, so both surfaces must
        // have four bytes per pixel.
        auto* srow = reinterpret_cast<Uint32*>(static_cast<Uint8*>(src->pixels) + y * src->pitch);
        auto* drow = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch);
        for (int x = 0; x < src->w; ++x) {
            int dx = x0 + x;
            if (dx < 0 || dx >= dst->w) continue;
            Uint8 sr, sg, sb, sa, dr, dg, db, da;
            SDL_GetRGBA(srow[x], src->format, &sr, &sg, &sb, &sa);
            // Besides saving work, this keeps `out` above zero for the division in `mix`.
            if (sa == 0) continue;
            SDL_GetRGBA(drow[dx], dst->format, &dr, &dg, &db, &da);
            // `b` is what the destination still contributes under the source. Over an empty pixel
            // b is 0 and out equals a, so the source colour is kept unchanged; over a solid pixel
            // out is 1 and the two colours mix by a.
            float a = sa / 255.f, b = da / 255.f * (1 - a), out = a + b;
            auto mix = [&](Uint8 s, Uint8 d) { return static_cast<Uint8>((s * a + d * b) / out + 0.5f); };
            drow[dx] = SDL_MapRGBA(dst->format, mix(sr, dr), mix(sg, dg), mix(sb, db), static_cast<Uint8>(out * 255 + 0.5f));
        }
    }
    SDL_UnlockSurface(src);
}
}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::Error(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
}

// Must run while the SDL renderer still exists, because destroying that frees its textures too.
// The fonts are closed before TTF_Quit shuts down the library they belong to.
TextRenderer::~TextRenderer() {
    Clear();
    for (TTF_Font*& f : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

void TextRenderer::Clear() {
    for (auto& [key, e] : cache_) SDL_DestroyTexture(e.label.texture);
    cache_.clear();
}

namespace {
// One list for the whole process, shared by all renderers and built on first use.
TextRenderer::FontFiles& Files() {
    static TextRenderer::FontFiles files{{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
                                         {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}};
    return files;
}
bool g_reportedNoFont = false;  // once per process, not per renderer

bool Listed(const std::vector<std::string>& list, const std::string& path) {
    return std::find(list.begin(), list.end(), path) != list.end();
}
}  // namespace

// Affects styles not looked up yet: a renderer that has already tried a style keeps its result,
// since triedFont_ is not reset. Clearing the flag lets a failure of the new list be logged.
void TextRenderer::SetFontFiles(FontFiles files) {
    Files() = std::move(files);
    g_reportedNoFont = false;
}

TTF_Font* TextRenderer::Open(const std::string& path) {
    // With an error_code the check returns false on a filesystem error instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;  // not installed here: the next one
    TTF_Font* font = TTF_OpenFont(path.c_str(), kOpenSize);
    if (!font) Log::Error("text: cannot open the font " + path + " (" + TTF_GetError() + "); trying the next");
    return font;
}

TTF_Font* TextRenderer::Font(bool bold) {
    // The outcome is remembered per style, failure included, so a machine without fonts is not
    // searched again for each label.
    if (triedFont_[bold] || !ttfReady_) return fonts_[bold];
    triedFont_[bold] = true;
    // Face by face: a missing or broken file gives way to the next; without any bold face the
    // regular one is emboldened.
    const FontFiles& files = Files();
    std::vector<std::string> order = bold ? files.bold : files.regular;
    if (bold) order.insert(order.end(), files.regular.begin(), files.regular.end());
    for (const std::string& path : order) {
        TTF_Font* font = Open(path);
        if (!font) continue;
        // A file from the regular list has no bold strokes of its own, so SDL_ttf thickens it.
        // This also covers a file named in both lists.
        if (bold && Listed(files.regular, path)) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        return fonts_[bold] = font;
    }
    if (!g_reportedNoFont) {
        g_reportedNoFont = true;
        std::string tried;
        for (const std::string& path : files.regular) tried += (tried.empty() ? "" : ", ") + path;
        for (const std::string& path : files.bold)
            if (!Listed(files.regular, path)) tried += (tried.empty() ? "" : ", ") + path;
        Log::Error("text: no font could be opened (tried " + tried + "); labels are not drawn");
    }
    return nullptr;
}

std::vector<std::string> TextRenderer::Lines(TTF_Font* font, const std::string& text, int wrapPixels) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        if (wrapPixels <= 0) {
            lines.push_back(paragraph);
            continue;
        }
        // Greedy word wrap; a single word wider than the line stays whole.
        std::istringstream words(paragraph);
        std::string line;
        for (std::string word; words >> word;) {
            std::string candidate = line.empty() ? word : line + " " + word;
            int w = 0, h = 0;
            TTF_SizeUTF8(font, candidate.c_str(), &w, &h);
            if (line.empty() || w <= wrapPixels) {
                line = std::move(candidate);
            } else {
                lines.push_back(line);
                line = word;
            }
        }
        lines.push_back(line);
    }
    // getline does not report the empty line after a final "\n", so "a\n" would otherwise give one
    // line instead of two.
    if (!text.empty() && text.back() == '\n') lines.emplace_back();
    return lines;
}

// Returns a surface the caller must free, or null when there is no font or nothing visible. It
// changes the size and outline of a shared font, so it must not run on two threads at once. The
// text must not be empty: the height calculation needs at least one line.
SDL_Surface* TextRenderer::Render(const Request& r) {
    TTF_Font* font = Font(r.bold);
    if (!font) return nullptr;
    TTF_SetFontSize(font, r.pixelSize);
    TTF_SetFontOutline(font, 0);
    std::vector<std::string> lines = Lines(font, r.text, r.wrapPixels);
    std::vector<int> widths;
    int widest = 0;
    for (const std::string& line : lines) {
        int w = 0, h = 0;
        if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
        widths.push_back(w);
        widest = std::max(widest, w);
    }
    const int o = r.outlinePixels, skip = TTF_FontLineSkip(font);
    // The last line needs its full height, the ones before it only the line skip. Two lines with
    // skip 20, font height 22 and outline 2 give 20 + 22 + 4 = 46.
    const int width = widest + 2 * o, height = skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font) + 2 * o;
    if (widest <= 0 || height <= 0) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        // Offsets are relative to the widest line: for a 60 pixel line in a 100 pixel block, 0, 40
        // or 20 for left, right and centre.
        int x = r.align == Align::Left ? 0 : r.align == Align::Right ? widest - widths[i] : (widest - widths[i]) / 2;
        int y = skip * static_cast<int>(i);
        // The outline goes down first so the fill covers its middle. The outlined glyphs extend
        // `o` pixels on every side, which is why the fill is shifted by `o` and the outline is
        // not.
        if (o > 0) {
            TTF_SetFontOutline(font, o);
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, lines[i].c_str(), ToSdl(r.outlineRgb))) {
                Over(s, out, x, y);
                SDL_FreeSurface(s);
            }
            TTF_SetFontOutline(font, 0);
        }
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, lines[i].c_str(), ToSdl(r.rgb))) {
            Over(s, out, x + o, y + o);
            SDL_FreeSurface(s);
        }
    }
    return out;
}

TextRenderer::Label TextRenderer::Get(const Request& r) {
    if (r.text.empty() || r.pixelSize <= 0) return {};
    auto it = cache_.find(r);
    // A failed render is stored as well, with a null texture, so it is not repeated every frame.
    // References into a std::map stay valid when other entries are added.
    Entry& e = it != cache_.end() ? it->second : Keep(r, Render(r));
    e.lastUsed = frame_;
    return e.label;
}

// Takes ownership of `s`, which may be null. The request must not be in the cache yet: emplace
// would leave the old entry in place and the new texture would have no owner.
TextRenderer::Entry& TextRenderer::Keep(const Request& r, SDL_Surface* s) {
    // Textures belong to the renderer's thread: made here, whoever rendered the surface.
    Entry e;
    ++renders_;
    if (s) {
        e.label = {SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h};
        SDL_FreeSurface(s);
        if (e.label.texture) {
            SDL_SetTextureBlendMode(e.label.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(e.label.texture, SDL_ScaleModeLinear);
        }
    }
    return cache_.emplace(r, e).first->second;
}

// `alongside` must not ask for a label that is still missing here, as Get would then use the fonts
// while the worker does.
void TextRenderer::PrepareAlongside(const std::vector<Request>& requests, const std::function<void()>& alongside) {
    std::vector<Request> missing;
    for (const Request& r : requests)
        if (!r.text.empty() && r.pixelSize > 0 && !cache_.count(r) &&
            std::find(missing.begin(), missing.end(), r) == missing.end())
            missing.push_back(r);
    if (missing.empty() || !RasterQueue::kThreaded) {
        alongside();
        return;
    }
    for (const Request& r : missing) Font(r.bold);  // opened here, where a failure may be logged
    // Sized before the thread starts, so the worker only fills existing slots; they are read after
    // the join.
    std::vector<SDL_Surface*> surfaces(missing.size(), nullptr);
    std::thread worker([&] {
        for (size_t i = 0; i < missing.size(); ++i) surfaces[i] = Render(missing[i]);
        SDL_TLSCleanup();  // SDL keeps error texts per thread
    });
    alongside();
    worker.join();
    // Keep leaves lastUsed at 0, so it is stamped here or the next sweep could drop a label before
    // its first use.
    for (size_t i = 0; i < missing.size(); ++i) Keep(missing[i], surfaces[i]).lastUsed = frame_;
}

void TextRenderer::BeginFrame() {
    ++frame_;
    // The second test keeps the unsigned subtraction from wrapping. The first sweep is at frame
    // 640, with cutoff 40: labels last used in frame 39 or earlier go.
    if (frame_ % 64 == 0 && frame_ > kKeepFrames) Forget(frame_ - kKeepFrames);
    // Just after the increment every entry is older than frame_, so passing the limit empties the
    // cache and labels are rendered again on demand.
    if (cache_.size() > kMaxLabels) Forget(frame_);
}

void TextRenderer::Forget(uint64_t olderThan) {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second.lastUsed < olderThan) {
            SDL_DestroyTexture(it->second.label.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace tt
