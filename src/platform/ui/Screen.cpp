/*
 * Fits the design area into the window at one scale for both axes, centred, and converts points
 * between pixels and design units with y flipped.
 */
#include "platform/ui/Screen.h"

#include <algorithm>

namespace tt {

void Screen::SetSize(int w, int h) {
    // At least one pixel keeps the scale above zero, and ScreenToDesign divides by it.
    s_width = std::max(1, w);
    s_height = std::max(1, h);
}

float Screen::PixelsPerDesignUnit() {
    return std::min(s_width / kDesignWidth, s_height / kDesignHeight);
}

Rect Screen::DesignViewport() {
    float s = PixelsPerDesignUnit();
    Vec2 size{kDesignWidth * s, kDesignHeight * s};
    Vec2 origin{(s_width - size.x) / 2, (s_height - size.y) / 2};
    return {origin, origin + size};
}

Vec2 Screen::ScreenToDesign(Vec2 screen) {
    Rect vp = DesignViewport();
    float s = PixelsPerDesignUnit();
    // In a 1600 x 720 window s is 1 and vp.min.x is 160, so pixel (160, 0) becomes (0, 720).
    return {(screen.x - vp.min.x) / s, kDesignHeight - (screen.y - vp.min.y) / s};
}

Vec2 Screen::DesignToScreen(Vec2 design) {
    Rect vp = DesignViewport();
    float s = PixelsPerDesignUnit();
    return {vp.min.x + design.x * s, vp.min.y + (kDesignHeight - design.y) * s};
}

}  // namespace tt
