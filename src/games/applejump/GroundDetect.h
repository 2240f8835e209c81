#pragma once
#include "platform/core/Component.h"

namespace tt {

// The hero's foot sensor: notes a landing on anything tagged "platform". Only a jump
// clears it, so running off an edge still allows one jump in the air.
class GroundDetect : public Component {
    TT_COMPONENT(GroundDetect)
public:
    bool isGroundDetected = false;

    void OnTriggerEnter2D(GameObject* other) override;
};

}  // namespace tt
