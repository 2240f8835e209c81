#pragma once
#include "platform/Affine.h"
#include "platform/Component.h"
#include "platform/Rect.h"

namespace tt {

// Layout of a UI element inside its parent's rectangle, in design units (the canvas is
// 1280 x 720, origin bottom-left, y up). Anchors are fractions of the parent rectangle;
// the object's local scale and z rotation apply about the pivot.
class RectTransform : public Component {
    TT_COMPONENT(RectTransform)
public:
    static constexpr float kDesignWidth = 1280, kDesignHeight = 720;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // Unscaled rectangle in the parent's space.
    Rect LocalRect() const;
    // Design-space transform of this element (parents' scale and rotation included).
    Affine ToDesign() const;
    // Axis-aligned design-space bounds of the transformed rectangle.
    std::optional<Rect> Bounds() const override;
    bool ContainsDesignPoint(Vec2 p) const;
    Vec2 DesignCenter() const;
    Rect ParentRect() const;

    // Convenience for builders: anchor both corners at one point.
    void SetAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }
    void Stretch() { anchorMin = {0, 0}, anchorMax = {1, 1}, sizeDelta = {0, 0}; }
};

}  // namespace tt
