/*
 * Switches the ball between being carried and flying, with isForceApplied as the state: while it
 * is false, Update puts the ball on the pad reference each frame; LaunchBall sets it and leaves
 * the motion to physics; ResetBall clears it. Collisions report brick values and the end of a
 * flight to the manager, and other contacts just make a sound.
 */
#include "games/bricksum/BreakoutBallScript.h"

#include <string>

#include "audio/SoundManager.h"
#include "games/bricksum/AddForce.h"
#include "games/bricksum/BreakoutGameManager.h"
#include "games/bricksum/BrickScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody2D.h"

namespace tt {

void BreakoutBallScript::Start() {
    rb = gameObject()->GetComponent<Rigidbody2D>();
    addForce = gameObject()->GetComponent<AddForce>();
    if (Rigidbody2D* body = Body()) body->bodyType = RigidbodyType2D::Kinematic;
}

Rigidbody2D* BreakoutBallScript::Body() {
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
    return rb.get();
}

AddForce* BreakoutBallScript::Push() {
    if (!addForce) addForce = gameObject()->GetComponent<AddForce>();
    return addForce.get();
}

void BreakoutBallScript::Update() {
    if (!isForceApplied) FollowPad();
}

void BreakoutBallScript::FollowPad() {
    if (padPosReference) gameObject()->SetPosition(padPosReference->position());
}

void BreakoutBallScript::SetAngle(float angle) {
    if (AddForce* push = Push()) push->Angle(angle);
}

void BreakoutBallScript::SetForce(Vec2 force) {
    if (AddForce* push = Push()) push->ForceToApply(force);
}

void BreakoutBallScript::LaunchBall() {
    isForceApplied = true;
    // The body turns dynamic before the push, since a kinematic body does not answer to forces.
    if (Rigidbody2D* body = Body()) body->bodyType = RigidbodyType2D::Dynamic;
    if (AddForce* push = Push()) push->ApplyForce();
    if (manager) manager->OnBallLaunched();
}

void BreakoutBallScript::ResetBall() {
    FollowPad();
    isForceApplied = false;
    if (Rigidbody2D* body = Body()) {
        // Clears the flight's speed; any left over would add to the push of the next launch.
        body->SetVelocity({0, 0});
        body->bodyType = RigidbodyType2D::Kinematic;
    }
}

void BreakoutBallScript::OnCollisionEnter2D(GameObject* other) {
    Log::Line("Collision with other object");
    if (auto* brick = other->GetComponent<BrickScript>()) {
        // A shrinking brick still bounces the ball, but its number was counted already.
        if (brick->IsBroken()) return;
        Log::Line("Brick collide");
        Log::Line("Brick value = " + std::to_string(brick->BrickValue()));
        if (manager) manager->AddBrickCount(brick->BrickValue());
        brick->Destroy();
    } else if (other->CompareTag("bounds") && isForceApplied) {
        Log::Line("Ball hit the bounds");
        // Resetting first means the ball is already home when the manager judges the sum. A
        // further touch of the bounds before the next launch finds isForceApplied false and just
        // plays the bounce sound.
        ResetBall();
        if (manager) manager->BallHitBounds();
    } else {
        SoundManager::PlaySFXRandomized(BounceSFX);
    }
}

}  // namespace tt
