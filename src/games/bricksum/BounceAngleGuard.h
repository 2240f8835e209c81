#pragma once
#include "platform/core/Component.h"

namespace tt {

// Keeps a flying ball's path at least `minAngleFromHorizontal` degrees off the horizontal,
// at the same speed, so it can never bounce between the side walls for ever: every flight
// ends on the floor.
class BounceAngleGuard : public Component {
    TT_COMPONENT(BounceAngleGuard)
public:
    float minAngleFromHorizontal = 15;

    void Update() override;
};

}  // namespace tt
