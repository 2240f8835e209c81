#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace tt {

class ArrowGameManager;
class RectTransform;
class Text;

// The target board: zooms from its corner to the middle with the round's count, rests there,
// and zooms back, telling the manager when it is home again. Positions are in UI design
// units: `centerPos` is the zoomed anchored position, `initPos` the resting design position.
class TargetCountBoardScript : public Component {
    TT_COMPONENT(TargetCountBoardScript)
public:
    static constexpr float kZoomSeconds = 1;

    Ref<Text> targetText;
    Vec3 initPos;
    Vec3 centerPos;
    Ref<ArrowGameManager> gameManager;

    void Start() override;

    void ShowTargetZoomed(int count);
    void ZoomOutAfterDelay(float delay);
    void ZoomOutTargetCount();
    void OnTargetZoomedOut();

private:
    Ref<RectTransform> rect_;
};

}  // namespace tt
