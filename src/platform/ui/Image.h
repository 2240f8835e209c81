#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/core/Component.h"

namespace tt {

// A UI picture filling its RectTransform.
class Image : public Component {
    TT_COMPONENT(Image)
public:
    std::string sprite;  // empty: a plain rectangle in `color`
    Color color = Color::White();
    bool raycastTarget = true;
    bool preserveAspect = false;
    float cornerRadius = 0;  // design units, for plain rectangles

    std::optional<Rect> Bounds() const override;
    void Describe(JsonWriter& out) const override;
};

}  // namespace tt
