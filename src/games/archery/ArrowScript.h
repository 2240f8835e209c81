#pragma once
#include "platform/core/Component.h"

namespace tt {

// One arrow: drawn back on the bow, then flown to the right. Both motions set the world x
// directly, so the arrow keeps its height while it is a child of the bow.
class ArrowScript : public Component {
    TT_COMPONENT(ArrowScript)
public:
    float ArrowSpeed = 10;
    bool isEnabled = false;  // flying
    bool isLeftBow = false;
    bool isPulling = false;
    bool isPulledMaximum = false;
    float PullLength = 0.2f;
    float initXPos = 0;
    float SpeedOfPulling = 0.5f;
    bool forceInitPositionOnStart = false;

    void Start() override;
    void Update() override;

    void SetInitPos();
    void StartPulling();
    void StartMoving();
    void StopMoving();
    void ReleasePulling();
    bool IsLeftBow() const { return isLeftBow; }
    bool IsPulling() const { return isPulling; }

private:
    void Fly(float dt);
    void Pull(float dt);
    void SetX(float x);
    // A resting or flying-in arrow must touch nothing.
    void SetColliderEnabled(bool on);
};

}  // namespace tt
