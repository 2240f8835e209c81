#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class Animator;

// A figure that starts with one of two looks (the alternative 2 times in 5) and can replay
// its "kidJump" state. Its clips should not swap sprites, or they would undo the look.
class ResetAnimator : public Component {
    TT_COMPONENT(ResetAnimator)
public:
    std::string FemaleSprite;

    void Start() override;
    void ResetAnim();

private:
    Ref<Animator> anim;
};

}  // namespace tt
