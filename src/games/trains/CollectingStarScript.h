#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace tt {

class GameObject;
class TrainCountManager;

// One star of the pool: pops at a train ("scaleyoyo"), flies to the score and tells the
// manager when it lands.
class CollectingStarScript : public Component {
    TT_COMPONENT(CollectingStarScript)
public:
    bool isCollecting = false;
    Ref<GameObject> endPoint;
    float moveTweenTime = 0.5f;
    Ref<TrainCountManager> manager;

    void CollectFrom(Vec3 pos);
    void OnScaleYoyoComplete();
    void OnMoveToEndComplete();
};

}  // namespace tt
