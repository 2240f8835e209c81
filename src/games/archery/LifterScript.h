#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class GameObject;

// A lift that stays under the archer; its spring stretches with the lift's height.
class LifterScript : public Component {
    TT_COMPONENT(LifterScript)
public:
    Ref<GameObject> playerObj;
    float playerPosOffset = 0;
    Ref<GameObject> liftSpring;
    float liftMaxScale = 1;
    float liftMinScale = 1;
    float maxPosY = 1;
    float minPosY = 0;
    float maxDistance = 1;

    void Start() override;
    void Update() override;

private:
    float HeightFraction(float y) const;
};

}  // namespace tt
