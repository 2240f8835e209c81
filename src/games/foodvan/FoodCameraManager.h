#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace tt {

class Camera;
class FoodGameManager;
class GameObject;

// Zooms the main camera from the street onto the van's counter in one second and tells the
// manager when it is there.
class FoodCameraManager : public Component {
    TT_COMPONENT(FoodCameraManager)
public:
    bool isZooming = false;
    float zoomTimer = 0;
    float startOrthoSize = 5;
    float endOrthoSize = 5;
    float defaultOrthoSize = 5;
    float zoomOrthoSize = 5;
    Vec3 zoomPos;
    Ref<GameObject> zoomPosRef;
    Ref<Camera> cam;
    Ref<FoodGameManager> manager;

    void Start() override;
    void Update() override;

    void ZoomInOnVan();

private:
    void FinishZoom();
};

}  // namespace tt
