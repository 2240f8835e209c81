// icon_render: draws an SVG through SDL2_image, the game's own SVG path, into the PNG sizes a
// desktop icon theme wants.
//
//   icon_render <file.svg> <out-dir> <name> <size>...   writes <out-dir>/<S>x<S>/apps/<name>.png

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

bool RenderOne(const char* svg, const std::filesystem::path& png, int size) {
    SDL_RWops* rw = SDL_RWFromFile(svg, "rb");
    if (!rw) return false;
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, size, size);
    SDL_RWclose(rw);
    if (!raw) return false;
    // Straight RGBA keeps the transparent corners of the tile transparent.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) return false;
    std::error_code ec;
    std::filesystem::create_directories(png.parent_path(), ec);
    const bool ok = rgba->w == size && rgba->h == size && IMG_SavePNG(rgba, png.string().c_str()) == 0;
    SDL_FreeSurface(rgba);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: icon_render <file.svg> <out-dir> <name> <size>...\n");
        return 2;
    }
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "icon_render: %s\n", SDL_GetError());
        return 2;
    }
    int failed = 0;
    for (int i = 4; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const auto png = std::filesystem::path(argv[2]) / folder / "apps" / (std::string(argv[3]) + ".png");
        if (size <= 0 || !RenderOne(argv[1], png, size)) {
            std::fprintf(stderr, "icon_render: cannot draw %s at %s: %s\n", argv[1], argv[i], IMG_GetError());
            ++failed;
        }
    }
    SDL_Quit();
    return failed ? 1 : 0;
}
