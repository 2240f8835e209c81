// svgcheck: lints the sprite SVGs against the subset that SDL2_image's nanosvg
// rasteriser understands, rasterises each one through IMG_LoadSizedSVG_RW and
// writes contact sheets (one PNG per sprite folder) for a human to look at.
//
//   svgcheck <sprites-dir> <out-dir> [cell-px]     lint + contact sheets
//   svgcheck --one <file.svg> <out.png> <max-px>   render one sprite large
//
// Exit status is 1 when any file breaks a rule or fails to rasterise.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Holds only the size; the origin is not kept. A width of 0 means that no viewBox was found, and
// callers test for that before they scale.
struct ViewBox {
    double w = 0;
    double h = 0;
};

// A file that cannot be opened gives an empty string, which lint then reports as a missing
// viewBox.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool parseViewBox(const std::string& text, ViewBox& vb) {
    // The first two numbers may be negative, the sizes may not, and commas or spaces may separate
    // them: "0 0 120 80" gives 120 by 80. Without a match vb is left untouched.
    static const std::regex re(R"(viewBox\s*=\s*"\s*([-\d.]+)[\s,]+([-\d.]+)[\s,]+([\d.]+)[\s,]+([\d.]+)\s*")");
    std::smatch m;
    if (!std::regex_search(text, m, re)) return false;
    vb.w = std::stod(m[3]);
    vb.h = std::stod(m[4]);
    return vb.w > 0 && vb.h > 0;
}

// nanosvg silently drops anything outside this set, so a drawing that relies on
// it would look fine in a browser and wrong in the game.
std::vector<std::string> lint(const std::string& text) {
    static const std::set<std::string> allowedTags = {
        "svg", "defs", "g", "path", "rect", "circle", "ellipse", "line",
        "polyline", "polygon", "linearGradient", "radialGradient", "stop"};
    static const std::vector<std::string> bannedAttrs = {
        "style", "href", "filter", "mask", "clip-path", "class", "font"};
    std::vector<std::string> problems;

    // A letter must follow the bracket, so closing tags, comments and the XML declaration are
    // passed over. A prefix stays in the name, so svg:path is refused although path is allowed.
    static const std::regex tagRe(R"(<\s*([A-Za-z][\w:.-]*))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tagRe); it != std::sregex_iterator(); ++it) {
        std::string tag = (*it)[1];
        if (!allowedTags.count(tag)) problems.push_back("element <" + tag + "> is not in the nanosvg subset");
    }
    for (const auto& a : bannedAttrs) {
        // The name is matched as a prefix, so font also catches font-family. The colon in front
        // lets href catch xlink:href, while data-style does not match style.
        std::regex attrRe("[\\s:]" + a + "[\\w-]*\\s*=");
        if (std::regex_search(text, attrRe)) problems.push_back("attribute " + a + "* is not allowed");
    }
    // The space required before opacity keeps fill-opacity, which the message recommends, from
    // matching.
    static const std::regex groupOpacity(R"(<g[^>]*\sopacity\s*=)");
    if (std::regex_search(text, groupOpacity)) problems.push_back("group opacity needs compositing; use fill-opacity");
    if (text.find("url(http") != std::string::npos || text.find("@import") != std::string::npos)
        problems.push_back("external reference");
    // Every url(#id) must point at a gradient defined in the same file.
    static const std::regex urlRe(R"(url\(#([\w-]+)\))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), urlRe); it != std::sregex_iterator(); ++it) {
        std::string id = (*it)[1];
        if (text.find("id=\"" + id + "\"") == std::string::npos) problems.push_back("url(#" + id + ") is not defined");
    }
    // In bounding-box gradients nanosvg takes a bare number as pixels, not as a
    // fraction, so 0..1 coordinates collapse the gradient to its last stop.
    static const std::regex gradRe(R"(<(linear|radial)Gradient\b[^>]*>)");
    // The closing quote must follow the number directly, so "0.5" and "1" match but "50%" does
    // not. "0" is let through because it is the same point in pixels and in percent.
    static const std::regex fracRe(R"re(\s(x1|y1|x2|y2|cx|cy|r|fx|fy)\s*=\s*"(0?\.\d+|1)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), gradRe); it != std::sregex_iterator(); ++it) {
        const std::string head = (*it)[0];
        if (head.find("userSpaceOnUse") == std::string::npos && std::regex_search(head, fracRe))
            problems.push_back("bounding-box gradient with fractional coordinates; write them in %");
    }
    ViewBox vb;
    if (!parseViewBox(text, vb)) problems.push_back("missing or bad viewBox");
    return problems;
}

// Returns null when the file cannot be opened, drawn or converted; otherwise the caller frees the
// surface. The fixed RGBA byte order matters to coverage, which reads alpha as the fourth byte of
// each pixel.
SDL_Surface* rasterise(const fs::path& p, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(p.string().c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!raw) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return s;
}

// Gives the share of pixels with alpha above 16 of 255, so a faint haze counts as empty: 2048 such
// pixels in 128x64 give 0.25. The surface must have four bytes per pixel with alpha last.
double coverage(SDL_Surface* s) {
    long opaque = 0;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows may be padded, so the step between them is the pitch and not the width times four.
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            if (row[x * 4 + 3] > 16) ++opaque;
    }
    SDL_UnlockSurface(s);
    return s->w * s->h ? double(opaque) / (s->w * s->h) : 0.0;
}

// The smaller of the two ratios keeps the whole drawing inside the box: 256x128 into 128 gives k =
// 0.5 and 128x64. Very thin drawings would round down to 0, so each side is at least 1. The width
// and height must not both be zero.
void fitInto(const ViewBox& vb, int box, int& w, int& h) {
    double k = std::min(box / vb.w, box / vb.h);
    w = std::max(1, int(vb.w * k));
    h = std::max(1, int(vb.h * k));
}

void checker(SDL_Surface* sheet, SDL_Rect r, int sq) {
    for (int y = r.y; y < r.y + r.h; y += sq)
        for (int x = r.x; x < r.x + r.w; x += sq) {
            bool dark = ((x - r.x) / sq + (y - r.y) / sq) % 2;
            // Squares at the right and bottom edges are cut to fit, so the pattern never paints
            // outside r: a 200 px cell takes twelve 16 px squares and one of 8.
            SDL_Rect c{x, y, std::min(sq, r.x + r.w - x), std::min(sq, r.y + r.h - y)};
            SDL_FillRect(sheet, &c, dark ? SDL_MapRGB(sheet->format, 150, 150, 165)
                                         : SDL_MapRGB(sheet->format, 178, 178, 192));
        }
}

// Tries the fonts in order of preference and returns null if neither opens; the sheets are then
// drawn without labels. TTF must be started before this call.
TTF_Font* openFont(int size) {
    for (const char* f : {"/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
        if (TTF_Font* font = TTF_OpenFont(f, size)) return font;
    return nullptr;
}

struct Entry {
    fs::path path;
    std::string name;
};

// Returns how many sprites could not be drawn. The entries must not be empty, since cols would be
// 0 and is divided by; main creates a group only when it adds a sprite to it. The font may be
// null.
int writeSheet(const std::string& group, const std::vector<Entry>& entries, const fs::path& out, int cell,
               TTF_Font* font) {
    const int label = 22, pad = 6;
    // A cell of 200 gives 1800 / 206 = 8 columns, and 20 sprites then need (20 + 7) / 8 = 3 rows.
    // A cell wider than the sheet still gets one column.
    const int cols = std::min<int>(entries.size(), std::max(1, 1800 / (cell + pad)));
    const int rows = int((entries.size() + cols - 1) / cols);
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * (cell + pad) + pad,
                                                        rows * (cell + label + pad) + pad, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 60, 52, 72));
    int failures = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        // With 8 columns and a cell of 200, sprite 9 sits in column 1 of row 1, at x = 6 + 206 =
        // 212 and y = 6 + 228 = 234.
        int cx = pad + int(i % cols) * (cell + pad), cy = pad + int(i / cols) * (cell + label + pad);
        SDL_Rect cellRect{cx, cy, cell, cell};
        checker(sheet, cellRect, 16);
        ViewBox vb;
        parseViewBox(readFile(entries[i].path), vb);
        // Without a viewBox there are no proportions to keep, so the drawing is tried at the full
        // square cell.
        int w = cell, h = cell;
        if (vb.w > 0) fitInto(vb, cell, w, h);
        if (SDL_Surface* img = rasterise(entries[i].path, w, h)) {
            SDL_SetSurfaceBlendMode(img, SDL_BLENDMODE_BLEND);
            SDL_Rect dst{cx + (cell - img->w) / 2, cy + (cell - img->h) / 2, img->w, img->h};
            SDL_BlitSurface(img, nullptr, sheet, &dst);
            SDL_FreeSurface(img);
        } else {
            // The cell keeps its bare checker pattern and still gets its label, so the gap on the
            // sheet names the sprite that failed.
            ++failures;
        }
        if (font) {
            SDL_Color white{255, 255, 255, 255};
            if (SDL_Surface* t = TTF_RenderUTF8_Blended(font, entries[i].name.c_str(), white)) {
                // A long name is cut at the cell's width so that it does not run into the next
                // label.
                SDL_Rect src{0, 0, std::min(t->w, cell), t->h};
                SDL_Rect dst{cx, cy + cell + 1, src.w, src.h};
                SDL_BlitSurface(t, &src, sheet, &dst);
                SDL_FreeSurface(t);
            }
        }
    }
    fs::path file = out / ("sheet_" + group + ".png");
    IMG_SavePNG(sheet, file.string().c_str());
    SDL_FreeSurface(sheet);
    std::printf("sheet %s: %zu sprites -> %s\n", group.c_str(), entries.size(), file.string().c_str());
    return failures;
}

int renderOne(const fs::path& svg, const fs::path& png, int maxPx) {
    ViewBox vb;
    if (!parseViewBox(readFile(svg), vb)) {
        std::fprintf(stderr, "%s: no viewBox\n", svg.string().c_str());
        return 1;
    }
    int w, h;
    fitInto(vb, maxPx, w, h);
    SDL_Surface* img = rasterise(svg, w, h);
    if (!img) {
        std::fprintf(stderr, "%s: %s\n", svg.string().c_str(), IMG_GetError());
        return 1;
    }
    SDL_Surface* bg = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    checker(bg, SDL_Rect{0, 0, w, h}, 24);
    // Blending lets the checker pattern show through wherever the sprite is transparent.
    SDL_SetSurfaceBlendMode(img, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(img, nullptr, bg, nullptr);
    IMG_SavePNG(bg, png.string().c_str());
    SDL_FreeSurface(bg);
    SDL_FreeSurface(img);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (SDL_Init(0) != 0 || IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "SDL init failed: %s\n", SDL_GetError());
        return 2;
    }
    // This mode leaves before the font set-up because it draws no text; its result is the exit
    // status.
    if (argc == 5 && std::string(argv[1]) == "--one") return renderOne(argv[2], argv[3], std::atoi(argv[4]));
    if (argc < 3) {
        std::fprintf(stderr, "usage: svgcheck <sprites-dir> <out-dir> [cell-px]\n"
                             "       svgcheck --one <file.svg> <out.png> <max-px>\n");
        return 2;
    }
    const fs::path root = argv[1], out = argv[2];
    const int cell = argc > 3 ? std::atoi(argv[3]) : 200;
    fs::create_directories(out);
    TTF_Init();
    TTF_Font* font = openFont(13);

    std::map<std::string, std::vector<Entry>> groups;
    int bad = 0, total = 0;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || e.path().extension() != ".svg") continue;
        ++total;
        // Generic form uses forward slashes on every platform, which the search for the group
        // folder below depends on.
        const std::string rel = fs::relative(e.path(), root).generic_string();
        const std::string text = readFile(e.path());
        std::vector<std::string> problems = lint(text);
        ViewBox vb;
        parseViewBox(text, vb);
        // The game may load at natural size too: that path must work on its own.
        if (SDL_Surface* natural = IMG_Load(e.path().string().c_str())) {
            SDL_FreeSurface(natural);
        } else {
            problems.push_back(std::string("IMG_Load failed: ") + IMG_GetError());
        }
        // Stays at -1 when nothing was rasterised, so the listing shows -100% and not the 0% of a
        // drawing that came out blank.
        double cov = -1;
        if (vb.w > 0) {
            int w, h;
            fitInto(vb, 128, w, h);
            if (SDL_Surface* s = rasterise(e.path(), w, h)) {
                cov = coverage(s);
                SDL_FreeSurface(s);
                // Catches a file that loads without error but leaves no visible pixel.
                if (cov == 0) problems.push_back("rasterises to nothing");
            } else {
                problems.push_back(std::string("IMG_LoadSizedSVG_RW failed: ") + IMG_GetError());
            }
        }
        std::printf("%-44s %5.0fx%-5.0f cover %3.0f%% %s\n", rel.c_str(), vb.w, vb.h, cov * 100,
                    problems.empty() ? "ok" : "FAIL");
        for (const auto& p : problems) std::printf("    - %s\n", p.c_str());
        if (!problems.empty()) ++bad;
        const auto slash = rel.find('/');
        // Only the first folder counts: animals/cat.svg and animals/wild/fox.svg both go to
        // animals, and a file directly under the sprites folder goes to root.
        const std::string group = slash == std::string::npos ? "root" : rel.substr(0, slash);
        groups[group].push_back({e.path(), fs::path(rel).stem().string()});
    }
    for (auto& [group, entries] : groups) {
        // Directory order is unspecified, so sorting by name keeps each sprite in the same place
        // from run to run.
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
        // Sprites that fail at sheet size are added too, so they also turn the exit status to 1.
        bad += writeSheet(group, entries, out, cell, font);
    }
    std::printf("%d files, %d with problems\n", total, bad);
    // The font has to be closed while TTF is still running.
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return bad ? 1 : 0;
}
