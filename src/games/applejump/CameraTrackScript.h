#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace tt {

// Keeps the camera on its target sideways, between two limit markers, and shifts the
// background layers against it for depth.
class CameraTrackScript : public Component {
    TT_COMPONENT(CameraTrackScript)
public:
    Ref<GameObject> leftPos;
    Ref<GameObject> rightPos;
    Ref<GameObject> target;
    float initXPosValue = 0;
    float maxXDiff = 1;
    std::vector<Ref<GameObject>> parallaxObjects;
    std::vector<Vec3> parallaxInitPos;
    // How far each layer moves left over the camera's full travel to the right.
    std::vector<float> parallaxOffsets;
    bool horizontalOnly = false;

    void Start() override;
    void Update() override;

    // Where the camera goes for a target at targetX: onto it, within the markers.
    float ClampedX(float targetX) const;

private:
    void PlaceLayers(float ratio);
};

}  // namespace tt
