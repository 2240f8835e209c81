/*
 * Greys a colour by moving each channel part of the way to the colour's brightness, and does the
 * same in place to a surface's pixels, keeping their alpha.
 */
#include "platform/render/ButtonLook.h"

#include <SDL.h>

#include <cstdint>

namespace tt {
namespace {
float Luma(float r, float g, float b) { return 0.299f * r + 0.587f * g + 0.114f * b; }
float Toward(float v, float target) { return v + (target - v) * ButtonLook::kDisabledGrey; }
}  // namespace

// Pure red has brightness 0.299 and becomes about (0.474, 0.224, 0.224).
Color ButtonLook::Grey(Color c) {
    float y = Luma(c.r, c.g, c.b);
    return {Toward(c.r, y), Toward(c.g, y), Toward(c.b, y), c.a};
}

void ButtonLook::GreySurface(SDL_Surface* s) {
    if (!s || s->format->BytesPerPixel != 4) return;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Pitch counts bytes and may exceed 4 * w, so the row is found before the cast.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            uint8_t r, g, b, a;
            SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
            Color c = Grey({r / 255.f, g / 255.f, b / 255.f, 1});
            row[x] = SDL_MapRGBA(s->format, static_cast<uint8_t>(c.r * 255 + 0.5f), static_cast<uint8_t>(c.g * 255 + 0.5f),
                                 static_cast<uint8_t>(c.b * 255 + 0.5f), a);
        }
    }
    SDL_UnlockSurface(s);
}

}  // namespace tt
