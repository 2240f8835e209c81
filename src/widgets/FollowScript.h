#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace tt {

// Follows another object's world position on the chosen axes, onto it or at the offset
// there was when this component started.
class FollowScript : public Component {
    TT_COMPONENT(FollowScript)
public:
    bool xFollow = false;
    bool yFollow = false;
    Ref<GameObject> FollowTarget;
    bool keepOffset = false;
    Vec3 offset;  // target minus own position, taken at start

    void Start() override;
    void Update() override;
};

}  // namespace tt
