#pragma once
#include "platform/core/Component.h"

namespace tt {

// A trigger that halts any arrow reaching it.
class BullsEyeScript : public Component {
    TT_COMPONENT(BullsEyeScript)
public:
    void OnTriggerEnter2D(GameObject* other) override;
};

}  // namespace tt
