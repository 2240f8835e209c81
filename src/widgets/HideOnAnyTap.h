#pragma once
#include "platform/core/Component.h"

namespace tt {

// Hides its object at the first press anywhere on the screen: the hint for a game in
// which the whole screen is the button.
class HideOnAnyTap : public Component {
    TT_COMPONENT(HideOnAnyTap)
public:
    void Update() override;
};

}  // namespace tt
