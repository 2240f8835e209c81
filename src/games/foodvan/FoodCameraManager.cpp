#include "games/foodvan/FoodCameraManager.h"

#include <algorithm>
#include <cmath>

#include "games/foodvan/FoodGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/render/Camera.h"

namespace tt {
namespace {
// std::lerp gives exactly `b` at t = 1, so the last frame lands on the marker itself.
Vec3 ExactLerp(Vec3 a, Vec3 b, float t) {
    return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t), std::lerp(a.z, b.z, t)};
}
}  // namespace

void FoodCameraManager::Start() {
    if (zoomPosRef) zoomPos = zoomPosRef->position();
    cam = Camera::main();
}

void FoodCameraManager::ZoomInOnVan() {
    startOrthoSize = defaultOrthoSize;
    endOrthoSize = zoomOrthoSize;
    zoomTimer = 0;
    isZooming = true;
}

void FoodCameraManager::Update() {
    if (!isZooming) return;
    zoomTimer += GameTime::deltaTime();
    const float t = std::clamp(zoomTimer, 0.f, 1.f);
    if (Camera* c = cam.get()) {
        c->orthographicSize = std::lerp(startOrthoSize, endOrthoSize, t);
        GameObject* body = c->gameObject();
        // Closes a growing share of what is left each frame: eases in, ends on the marker.
        body->SetPosition(ExactLerp(body->position(), zoomPos, t));
    }
    if (zoomTimer >= 1) FinishZoom();
}

void FoodCameraManager::FinishZoom() {
    zoomTimer = 0;
    isZooming = false;
    if (FoodGameManager* m = manager.get()) m->OnCameraZoomedIn();
}

}  // namespace tt
