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

void ReportOnce(const std::string& sprite, const std::string& what) {
    if (g_reported.insert(sprite).second) Log::Error("sprite \"" + sprite + "\": " + what);
}

bool SafeName(const std::string& s) {
    // Names come from scene code and scripts; never let one climb out of the sprite folder.
    return !s.empty() && s.find("..") == std::string::npos && s.front() != '/' && s.find('\\') == std::string::npos;
}

Vec2 ReadSvgSize(const std::string& path, bool& ok) {
    std::ifstream in(path);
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
    auto be = [&](int o) { return (b[o] << 24) | (b[o + 1] << 16) | (b[o + 2] << 8) | b[o + 3]; };
    return {static_cast<float>(be(16)), static_cast<float>(be(20))};
}
}  // namespace

void SpriteLibrary::SetRoot(const std::string& dir) {
    AssetRoot::Set(dir);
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
    g_paths[sprite] = found;
    return found;
}

bool SpriteLibrary::Exists(const std::string& sprite) { return !PathFor(sprite).empty(); }

Vec2 SpriteLibrary::NaturalSize(const std::string& sprite) {
    auto it = g_sizes.find(sprite);
    if (it != g_sizes.end()) return it->second;
    Vec2 size{1, 1};
    std::string path = PathFor(sprite);
    if (!path.empty()) {
        bool ok = false;
        bool svg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
        Vec2 units = svg ? ReadSvgSize(path, ok) : ReadPngSize(path, ok);
        if (ok)
            size = units / kUnitsPerWorldUnit;
        else
            ReportOnce(sprite, "cannot read the size of " + path);
    }
    g_sizes[sprite] = size;
    return size;
}

}  // namespace tt
