#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/core/Component.h"

namespace tt {

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A UI text label inside its RectTransform; "\n" breaks lines.
class Text : public Component {
    TT_COMPONENT(Text)
public:
    std::string text;
    float fontSize = 40;  // design units
    Color color = Color::Rgb(0x3b2a4a);
    TextAlign alignment = TextAlign::MiddleCenter;
    bool bold = false;
    Color outlineColor{0, 0, 0, 0};  // alpha 0: no outline
    float outlineWidth = 0;
    bool raycastTarget = false;

    std::optional<std::string> ShownText() const override { return text; }
    std::optional<Rect> Bounds() const override;
    void Describe(JsonWriter& out) const override;
};

}  // namespace tt
