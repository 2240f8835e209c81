#pragma once
#include "platform/core/Component.h"

namespace tt {

// Lets the DragWithMouse on the same object take only presses that land on the object's
// own sprite: the drag stays switched off until such a press, and off again once let go.
class PressToDrag : public Component {
    TT_COMPONENT(PressToDrag)
public:
    void Awake() override;
    void Update() override;
};

}  // namespace tt
