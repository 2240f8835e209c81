#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class ArrowGameManager;

// The trigger beyond the balloons: an arrow entering it ends the round.
class BoundsAreaScript : public Component {
    TT_COMPONENT(BoundsAreaScript)
public:
    Ref<ArrowGameManager> manager;

    void OnTriggerEnter2D(GameObject* other) override;
};

}  // namespace tt
