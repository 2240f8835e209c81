#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vec2.h"

namespace tt {

// Drifts its object sideways at a speed drawn at start; a leftward mover that passes the
// left limit jumps resetDistance to the right, so clouds can drift past for ever.
class MoveResetScript : public Component {
    TT_COMPONENT(MoveResetScript)
public:
    Vec2 moveSpeedRange;  // lowest and highest speed, units per second
    Vec2 resetBounds;     // x: left limit of the world position
    float resetDistance = 0;

    void Start() override;
    void Update() override;
    float MoveSpeed() const { return moveSpeed; }

private:
    float moveSpeed = 0;
};

}  // namespace tt
