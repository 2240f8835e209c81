#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/ui/Text.h"
#include "platform/math/Vec2.h"

namespace tt {

enum class DrawKind : unsigned char { Sprite, Rect, Text };

// One thing to draw, in design space (1280 x 720, y up). A rectangle of `size` design units
// scaled by `scale`, turned by `angle` degrees counter-clockwise about `center`. Plain data,
// so a whole frame can be compared with the previous one.
struct DrawCommand {
    DrawKind kind = DrawKind::Sprite;
    Vec2 center;
    Vec2 size;
    Vec2 scale{1, 1};  // magnitudes; mirroring is in the flips
    float angle = 0;
    bool flipX = false, flipY = false;
    bool grey = false;            // sprite drawn desaturated (a button that is not interactable)
    Color color = Color::White();  // sprite tint, rectangle fill, text colour
    Color shade = Color::White();  // multiplied in when drawing (pressed or dimmed buttons)
    float cornerRadius = 0;        // rectangles, design units before scale
    std::string sprite;

    std::string text;
    float fontSize = 0;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool bold = false;
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;

    bool operator==(const DrawCommand&) const = default;
};

}  // namespace tt
