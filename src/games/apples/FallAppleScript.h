#pragma once
#include "platform/core/Component.h"

namespace tt {

class GameObject;

// A falling apple: a physics body that vanishes when it reaches the ground.
class FallAppleScript : public Component {
    TT_COMPONENT(FallAppleScript)
public:
    static constexpr const char* kGroundTag = "ground";

    void OnCollisionEnter2D(GameObject* other) override;
};

}  // namespace tt
