#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"

namespace tt {

class AddForce;
class AudioClip;
class BreakoutGameManager;
class GameObject;
class Rigidbody2D;

// The ball: rides on its launch point until launched, then flies under physics, breaks
// the bricks it touches and comes home when it touches the bounds.
class BreakoutBallScript : public Component {
    TT_COMPONENT(BreakoutBallScript)
public:
    Ref<BreakoutGameManager> manager;
    bool isForceApplied = false;
    Ref<GameObject> padPosReference;
    const AudioClip* BounceSFX = nullptr;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(GameObject* other) override;

    void SetAngle(float angle);
    void SetForce(Vec2 force);
    void ResetBall();
    void LaunchBall();

private:
    // Looked up at start; asked for again if another component's start needs them first.
    Rigidbody2D* Body();
    AddForce* Push();
    void FollowPad();

    Ref<Rigidbody2D> rb;
    Ref<AddForce> addForce;
};

}  // namespace tt
