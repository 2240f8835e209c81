#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/core/Component.h"
#include "platform/math/Vec2.h"

namespace tt {

// Draws one sprite centred on its object, turned and scaled by the object's transform.
// A negative scale flips it. Its world bounds are what sprite-bounds taps test.
class SpriteRenderer final : public Component {
    TT_COMPONENT(SpriteRenderer)
public:
    std::string sprite;
    Color color = Color::White();
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool flipX = false, flipY = false;
    Vec2 size;  // world units before scale; zero means the sprite's natural size

    Vec2 LocalSize() const;  // size used for drawing and bounds
    std::optional<Rect> Bounds() const override;
    // True when the world point lies inside the sprite's (turned) rectangle.
    bool ContainsWorldPoint(Vec2 world) const;
    void Describe(JsonWriter& out) const override;
    int SortingLayerIndex() const;  // looked up again only when the name changes

private:
    mutable std::string layerName_;  // the name layerIndex_ was found for
    mutable int layerIndex_ = -1;
};

}  // namespace tt
