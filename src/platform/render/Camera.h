#pragma once
#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"

namespace tt {

// Orthographic world camera: shows 2 * orthographicSize world units vertically across the
// design area, centred on its object's position. The main camera is the first active one
// tagged "MainCamera"; without one, a default camera at the origin with size 5 is used.
class Camera : public Component {
    TT_COMPONENT(Camera)
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::Rgb(0x8fd3ff);

    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    Vec2 WorldToDesign(Vec2 world) const;
    Vec2 DesignToWorld(Vec2 design) const;
    float DesignUnitsPerWorldUnit() const;
    Vec2 Center() const;

    static Camera* main();
    void Describe(JsonWriter& out) const override;
};

}  // namespace tt
