#pragma once
#include <cstdint>

#include "platform/math/Affine.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectId.h"
#include "platform/math/Rect.h"
#include "platform/core/Transient.h"
#include "platform/math/Vec3.h"

namespace tt {

// Layout of a UI element inside its parent's rectangle, in design units (the canvas is
// 1280 x 720, origin bottom-left, y up). Anchors are fractions of the parent rectangle;
// the object's local scale and z rotation apply about the pivot.
//
// The layout is worked out once and kept until the fields, the object's scale or turn, or a
// parent's layout change, so asking many times a frame costs a walk up the parents' keys.
class RectTransform final : public Component {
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

private:
    struct Key {  // everything of its own the layout depends on
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vec3 scale;
        float rotation = 0;
        bool operator==(const Key&) const = default;
    };
    struct Layout {
        Key key;
        const RectTransform* parent = nullptr;
        uint64_t parentStamp = 0;
        uint64_t stamp = 0;  // 0: not worked out yet
        Rect local;
        Affine design, inverse;
        Rect bounds;
    };
    struct ParentLink {  // the parent's layout, found by its place among the parent's components
        ObjectId object;
        int index = -1;
        RectTransform* transform = nullptr;
    };
    const Layout& Current() const;
    Key KeyNow(const GameObject& go) const;
    void Work(const Key& key, const Layout* parent) const;
    RectTransform* ParentTransform(const GameObject& go) const;

    mutable Transient<Layout> layout_;
    mutable Transient<ParentLink> parent_;
    static inline uint64_t s_stamps = 0;
};

}  // namespace tt
