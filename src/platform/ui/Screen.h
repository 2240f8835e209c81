#pragma once
#include "platform/math/Rect.h"

namespace tt {

// The window in pixels and where the 16:9 design area sits inside it (letterboxed).
// Screen coordinates have their origin at the top-left, y down; design coordinates are
// 1280 x 720 with the origin bottom-left, y up.
class Screen {
public:
    static constexpr float kDesignWidth = 1280, kDesignHeight = 720;

    static void SetSize(int widthPixels, int heightPixels);
    static int width() { return s_width; }
    static int height() { return s_height; }
    // The design area inside the window, in screen pixels (top-left origin).
    static Rect DesignViewport();
    static float PixelsPerDesignUnit();

    static Vec2 ScreenToDesign(Vec2 screen);
    static Vec2 DesignToScreen(Vec2 design);

private:
    static inline int s_width = 1280, s_height = 720;
};

}  // namespace tt
