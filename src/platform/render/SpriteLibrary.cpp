/*
 * Resolves a sprite name to a file path and a world size, both remembered by name until
 * ClearCache. PathFor does the work on the first request: it looks for the file, then ReadSize
 * parses the header and empties the stored path if the size is unusable. Exists and NaturalSize go
 * through PathFor, so whichever is called first fills the maps. Failures are remembered too, so a
 * file added later is not noticed before ClearCache.
 */
#include "platform/render/SpriteLibrary.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/system/AssetRoot.h"

namespace tt {
namespace {
std::unordered_map<std::string, std::string> g_paths;
std::unordered_map<std::string, Vec2> g_sizes;
std::set<std::string> g_reported;

// Keyed by sprite name alone: a second, different problem with the same sprite stays unlogged
// until ClearCache.
void ReportOnce(const std::string& sprite, const std::string& what) {
    if (g_reported.insert(sprite).second) Log::Error("sprite \"" + sprite + "\": " + what);
}

bool SafeName(const std::string& s) {
    // Names come from scene code and scripts; never let one climb out of the sprite folder.
    return !s.empty() && s.find("..") == std::string::npos && s.front() != '/' && s.find('\\') == std::string::npos;
}

Vec2 ReadSvgSize(const std::string& path, bool& ok) {
    std::ifstream in(path);
    // Only the first 4096 bytes are searched; a viewBox beyond them counts as missing.
    std::string head(4096, '\0');
    in.read(head.data(), head.size());
    head.resize(static_cast<size_t>(in.gcount()));
    ok = false;
    size_t at = head.find("viewBox");
    if (at == std::string::npos) return {100, 100};
    size_t quote = head.find_first_of("\"'", at);
    if (quote == std::string::npos) return {100, 100};
    // Four numbers: min-x, min-y, width, height, separated by spaces and/or commas.
    const char* p = head.c_str() + quote + 1;
    float v[4];
    // strtof leaves end at p when no number follows, which also ends the loop at the string's
    // closing null. "0 0 200 100" gives 200 x 100.
    for (float& f : v) {
        while (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n') ++p;
        char* end = nullptr;
        f = std::strtof(p, &end);
        if (end == p) return {100, 100};
        p = end;
    }
    ok = v[2] > 0 && v[3] > 0;
    return ok ? Vec2{v[2], v[3]} : Vec2{100, 100};
}

Vec2 ReadPngSize(const std::string& path, bool& ok) {
    unsigned char b[24] = {};
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(b), sizeof b);
    ok = in.gcount() == 24 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G';
    if (!ok) return {100, 100};
    // PNG stores the width at byte 16 and the height at byte 20, highest byte first: 0, 0, 1, 44
    // is 256 + 44 = 300.
    auto be = [&](int o) { return uint32_t{b[o]} << 24 | uint32_t{b[o + 1]} << 16 | uint32_t{b[o + 2]} << 8 | b[o + 3]; };
    return {static_cast<float>(be(16)), static_cast<float>(be(20))};
}
}  // namespace

void SpriteLibrary::SetRoot(const std::string& dir) {
    AssetRoot::Set(dir);
    // Stored paths and sizes belong to the old root.
    ClearCache();
}

const std::string& SpriteLibrary::Root() { return AssetRoot::Path(); }

void SpriteLibrary::ClearCache() {
    g_paths.clear();
    g_sizes.clear();
    g_reported.clear();
}

std::string SpriteLibrary::PathFor(const std::string& sprite) {
    auto it = g_paths.find(sprite);
    if (it != g_paths.end()) return it->second;
    std::string found;
    if (SafeName(sprite)) {
        std::error_code ec;
        // The .svg is tried first, so it wins when both files exist.
        for (const char* ext : {".svg", ".png"}) {
            auto p = std::filesystem::path(Root()) / "sprites" / (sprite + ext);
            if (std::filesystem::is_regular_file(p, ec)) {
                found = p.string();
                break;
            }
        }
        if (found.empty()) ReportOnce(sprite, "no file " + Root() + "/sprites/" + sprite + ".svg (or .png)");
    } else {
        ReportOnce(sprite, "not a usable sprite name");
    }
    // Stored before ReadSize runs, since ReadSize clears this entry when it refuses the file. The
    // return below therefore reads the map again instead of using found.
    g_paths[sprite] = found;
    if (!found.empty()) g_sizes[sprite] = ReadSize(sprite, found);
    return g_paths[sprite];
}

Vec2 SpriteLibrary::ReadSize(const std::string& sprite, const std::string& path) {
    bool ok = false;
    const bool svg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    const Vec2 units = svg ? ReadSvgSize(path, ok) : ReadPngSize(path, ok);
    if (!ok) {
        // SDL_image leaks what it parsed of an SVG without a size, and a picture of no known
        // size cannot be placed anyway.
        ReportOnce(sprite, "cannot read the size of " + path + "; drawn as a placeholder");
        g_paths[sprite].clear();
        return {1, 1};
    }
    // Drawing a header's claim of a billion pixels would ask for all the memory there is.
    if (!(units.x <= kMaxUnits && units.y <= kMaxUnits)) {
        char claim[64];
        std::snprintf(claim, sizeof claim, "%g x %g", units.x, units.y);
        ReportOnce(sprite, path + " claims a size of " + claim + ", more than " + std::to_string(int(kMaxUnits)) +
                               " a side; drawn as a placeholder");
        g_paths[sprite].clear();
        return {1, 1};
    }
    // A 250 x 100 picture becomes 2.5 x 1 world units.
    return units / kUnitsPerWorldUnit;
}

bool SpriteLibrary::Exists(const std::string& sprite) { return !PathFor(sprite).empty(); }

Vec2 SpriteLibrary::NaturalSize(const std::string& sprite) {
    // Called for its effect of filling g_sizes; a name without a file gets no entry there.
    PathFor(sprite);
    auto it = g_sizes.find(sprite);
    return it == g_sizes.end() ? Vec2{1, 1} : it->second;
}

}  // namespace tt
