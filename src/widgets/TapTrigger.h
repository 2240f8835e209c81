#pragma once
#include <vector>

#include "platform/core/Action.h"
#include "platform/core/Component.h"

namespace tt {

// Calls its actions when a press lands on its object's sprite: a world-space button for
// props a child can poke (a star that bursts, a kid that jumps).
class TapTrigger : public Component {
    TT_COMPONENT(TapTrigger)
public:
    std::vector<Action> onTap;

    void Update() override;
};

}  // namespace tt
