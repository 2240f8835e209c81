#pragma once
#include "platform/core/Component.h"

namespace tt {

// Blinks its object: open for eyeOpenTime, squashed to 0.15 of its height for eyeClosedTime.
class EyeWinker : public Component {
    TT_COMPONENT(EyeWinker)
public:
    float winkTimer = 0;
    float eyeClosedTime = 0.2f;
    float eyeOpenTime = 3;
    bool isEyeOpen = true;

    void Update() override;
};

}  // namespace tt
