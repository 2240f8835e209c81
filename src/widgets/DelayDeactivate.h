#pragma once
#include "platform/core/Component.h"

namespace tt {

// Hides its object after it has been shown for timeToDeactivate seconds. Hidden by
// something else, the countdown pauses and goes on when the object is shown again.
class DelayDeactivate : public Component {
    TT_COMPONENT(DelayDeactivate)
public:
    float timeToDeactivate = 1;

    void Start() override;
    void Update() override;
    float TimeLeft() const { return timer; }

private:
    float timer = 1;
};

}  // namespace tt
