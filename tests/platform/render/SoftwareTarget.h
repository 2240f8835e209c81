#pragma once
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/render/Renderer.h"

namespace tt::test {

// A software renderer on a memory surface, as a window without a GPU has on its own pixels.
// Its renderer is told the surface's format, as a window's is, unless `tell` is false.
struct SoftwareTarget {
    SoftwareTarget(int w, int h, Uint32 format, bool tell = true)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)),
          sdl(SDL_CreateSoftwareRenderer(surface)),
          renderer(std::make_unique<Renderer>(sdl, tell ? format : 0)) {}
    ~SoftwareTarget() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    SDL_Surface* Drawn() {
        SDL_RenderFlush(sdl);
        return surface;
    }

    SDL_Surface* surface;
    SDL_Renderer* sdl;
    std::unique_ptr<Renderer> renderer;
};

// How two 32-bit pictures of one size differ: how many pixels, the first, and by how much.
struct PixelDifference {
    int pixels = 0, worst = 0, x = -1, y = -1;

    static PixelDifference Of(SDL_Surface* a, SDL_Surface* b) {
        PixelDifference d;
        for (int y = 0; y < a->h; ++y) {
            const Uint8* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
            const Uint8* rb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
            if (std::memcmp(ra, rb, 4 * static_cast<size_t>(a->w)) == 0) continue;
            for (int x = 0; x < a->w; ++x) {
                int worst = 0;
                for (int c = 0; c < 4; ++c)
                    if (a->format->Amask || c != 3) worst = std::max(worst, std::abs(ra[4 * x + c] - rb[4 * x + c]));
                if (worst == 0) continue;
                if (d.pixels++ == 0) d.x = x, d.y = y;
                d.worst = std::max(d.worst, worst);
            }
        }
        return d;
    }
};

inline std::ostream& operator<<(std::ostream& out, const PixelDifference& d) {
    return out << d.pixels << " pixels, the first at " << d.x << "," << d.y << ", by up to " << d.worst;
}

}  // namespace tt::test
