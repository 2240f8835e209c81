#pragma once
#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace tt {

// Text labels as textures for one SDL renderer, in the first face of the product's list that
// opens on this machine (DejaVu Sans unless told otherwise). Lines break at "\n" and, when a
// width is given, between words. A label is rasterised once and kept while it keeps being drawn.
class TextRenderer {
public:
    enum class Align { Left, Center, Right };
    struct Request {
        std::string text;
        int pixelSize = 0;
        bool bold = false;
        uint32_t rgb = 0, outlineRgb = 0;  // 0xRRGGBB
        int outlinePixels = 0;
        int wrapPixels = 0;  // 0: only "\n" breaks lines
        Align align = Align::Center;
        // Spelt out: the browser build's C++ library has no <=> for strings.
        bool operator<(const Request& o) const {
            return std::tie(text, pixelSize, bold, rgb, outlineRgb, outlinePixels, wrapPixels, align) <
                   std::tie(o.text, o.pixelSize, o.bold, o.rgb, o.outlineRgb, o.outlinePixels, o.wrapPixels, o.align);
        }
        bool operator==(const Request&) const = default;
    };
    struct Label {
        SDL_Texture* texture = nullptr;  // null when there is nothing to draw
        int width = 0, height = 0;       // pixels
    };

    // Font files in order of preference; the first that opens is used, for each style.
    struct FontFiles {
        std::vector<std::string> regular, bold;
    };
    static void SetFontFiles(FontFiles files);

    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    Label Get(const Request& request);
    // Rasterises the labels of `requests` not held yet on a thread of their own while
    // `alongside` runs on this one (a first frame's sprites), then keeps them for Get. The
    // fonts are only ever used on one thread at a time.
    void PrepareAlongside(const std::vector<Request>& requests, const std::function<void()>& alongside);
    // Starts a drawing pass; labels not drawn for a while are let go.
    void BeginFrame();
    void Clear();
    size_t renders() const { return renders_; }
    size_t size() const { return cache_.size(); }

private:
    struct Entry {
        Label label;
        uint64_t lastUsed = 0;
    };
    TTF_Font* Font(bool bold);
    static TTF_Font* Open(const std::string& path);
    static std::vector<std::string> Lines(TTF_Font* font, const std::string& text, int wrapPixels);
    SDL_Surface* Render(const Request& r);
    Entry& Keep(const Request& r, SDL_Surface* s);
    void Forget(uint64_t olderThan);

    SDL_Renderer* renderer_;
    TTF_Font* fonts_[2] = {nullptr, nullptr};
    bool triedFont_[2] = {false, false};
    bool ttfReady_ = false;
    std::map<Request, Entry> cache_;
    uint64_t frame_ = 0;
    size_t renders_ = 0;
};

}  // namespace tt
