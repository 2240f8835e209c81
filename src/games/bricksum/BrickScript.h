#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class TwoDigitNumber;

// One numbered brick: shows its number, shrinks away when the ball breaks it and grows
// back for a new level.
class BrickScript : public Component {
    TT_COMPONENT(BrickScript)
public:
    static constexpr float kShownScale = 0.74f;
    static constexpr float kDestroySeconds = 0.45f;
    static constexpr float kRestoreSeconds = 0.35f;

    int brickValue = 0;
    Ref<TwoDigitNumber> displayNumber;

    int BrickValue() const { return brickValue; }
    // Broken and not yet restored: it still bounces the ball while it shrinks, but its
    // number has been counted.
    bool IsBroken() const { return isBroken; }

    void Start() override;

    void SetValue(int value);
    void Destroy();
    void Restore();
    void onDestroyComplete();

private:
    bool isBroken = false;
};

}  // namespace tt
