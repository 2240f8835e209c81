/*
 * A plain color value with hex construction and unclamped component-wise blending.
 */
#pragma once
#include <cstdint>

namespace tt {

// Linear 0..1 components; alpha 1 is opaque.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    // Takes 0xRRGGBB and ignores higher bits: 0xff8000 gives r 1, g 128/255 (about 0.502) and b 0.
    static constexpr Color Rgb(uint32_t hex, float alpha = 1) {
        return {((hex >> 16) & 0xff) / 255.f, ((hex >> 8) & 0xff) / 255.f, (hex & 0xff) / 255.f, alpha};
    }
};

inline Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace tt
