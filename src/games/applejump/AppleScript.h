#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class AppleJumpGameManager;

// One apple of a level: counted when the hero touches it, then shrunk away by its
// "scaledown" tween; shown again with "scaleup" when its level starts.
class AppleScript : public Component {
    TT_COMPONENT(AppleScript)
public:
    Ref<AppleJumpGameManager> manager;

    void OnTriggerEnter2D(GameObject* other) override;

    void Reset();
    void DisableApple();
    void SetManager(AppleJumpGameManager* gameManager);
};

}  // namespace tt
