#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vec3.h"

namespace tt {

// Grows its object from nothing to its own size each time it is shown, so a mark that
// appears again and again is noticed each time.
class PopInOnShow : public Component {
    TT_COMPONENT(PopInOnShow)
public:
    float seconds = 0.35f;

    void Awake() override;
    void OnEnable() override;

private:
    Vec3 restScale_{1, 1, 1};
};

}  // namespace tt
