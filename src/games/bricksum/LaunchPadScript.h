#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class BreakoutBallScript;
class GameObject;

// The launcher cart under the ball. While the ball rests on it, the cart slides to where
// the child holds a finger on the field, so the ball goes off from there when it lifts.
// The launch leans outwards the further the cart is from the middle (straight up there),
// and the arrow on the ball leans with it and shows while the ball waits, so sliding the
// cart is also aiming.
class LaunchPadScript : public Component {
    TT_COMPONENT(LaunchPadScript)
public:
    Ref<BreakoutBallScript> ball;
    Ref<GameObject> arrow;  // turned to the launch angle, shown while the ball rests
    float minX = -4;
    float maxX = 4;
    float uprightAngle = 90;  // degrees, at the middle of the range
    float maxTilt = 25;       // degrees more at either end

    void Update() override;

    // The launch angle for the cart at world x.
    float AngleAt(float x) const;

private:
    void Aim();

    bool following = false;  // the press began on the field, not on a button
};

}  // namespace tt
