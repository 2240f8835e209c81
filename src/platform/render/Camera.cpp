/*
 * Picks the camera in use and converts points between world, design and screen space.
 * WorldToDesign and DesignToWorld share one scale and centre, so they undo each other; the screen
 * functions add a step through Screen.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/JsonWriter.h"
#include "platform/ui/Screen.h"
#include "platform/core/World.h"

namespace tt {

Camera* Camera::main() {
    // One instance shared by all callers, so main never returns null and changes made to it
    // persist.
    static Camera fallback;
    if (World::HasCurrent())
        for (GameObject* go : World::Current().FindGameObjectsWithTag("MainCamera"))
            if (auto* cam = go->GetComponent<Camera>(); cam && cam->enabled) return cam;
    return &fallback;
}

Vec2 Camera::Center() const {
    GameObject* go = gameObject();
    return go ? go->position().xy() : Vec2{};
}

float Camera::DesignUnitsPerWorldUnit() const {
    // The clamp keeps the scale finite and positive for a size of zero or less. Size 5 fits 10
    // world units into the design height.
    return Screen::kDesignHeight / (2 * (orthographicSize > 1e-4f ? orthographicSize : 1e-4f));
}

Vec2 Camera::DesignToWorld(Vec2 d) const {
    float k = DesignUnitsPerWorldUnit();
    // Neither axis is flipped, so design y grows the same way as world y.
    return Center() + Vec2{(d.x - Screen::kDesignWidth / 2) / k, (d.y - Screen::kDesignHeight / 2) / k};
}

Vec2 Camera::WorldToDesign(Vec2 w) const {
    float k = DesignUnitsPerWorldUnit();
    Vec2 rel = w - Center();
    return {Screen::kDesignWidth / 2 + rel.x * k, Screen::kDesignHeight / 2 + rel.y * k};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    GameObject* go = gameObject();
    return Vec3(DesignToWorld(Screen::ScreenToDesign(screen)), go ? go->position().z : 0.f);
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const { return Screen::DesignToScreen(WorldToDesign(world.xy())); }

void Camera::Describe(JsonWriter& out) const { out.Field("orthographicSize", orthographicSize); }

}  // namespace tt
