#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class AppleJumpGameManager;

// The door out of a level: the hero running into it finishes the level.
class NextDoorScript : public Component {
    TT_COMPONENT(NextDoorScript)
public:
    Ref<AppleJumpGameManager> manager;

    void OnTriggerEnter2D(GameObject* other) override;
};

}  // namespace tt
