#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"

namespace tt {

class Animator;

// The archer: moves up and down between his limits while a move button is held, and plays
// the draw and release of the bow.
class ArrowPlayerScript : public Component {
    TT_COMPONENT(ArrowPlayerScript)
public:
    Vec2 yMoveLimits;  // x: lowest world y, y: highest
    float maxMoveSpeed = 2;
    bool isMoving = false;
    bool isMovingUp = false;
    bool isEnabled = true;

    void Start() override;
    void Update() override;

    void PullBow();
    void ReleaseBow();
    void OnBowReleaseComplete();
    void OnMoveButtonDown(bool isUpButton);
    void OnMoveButtonUp();

private:
    Ref<Animator> animator_;
};

}  // namespace tt
