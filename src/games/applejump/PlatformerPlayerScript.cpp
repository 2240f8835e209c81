/*
 * Drives the hero through a rigid body, with velocity.x as the running speed and isJumping
 * choosing between the run and jump animations. Update refreshes the speed, settles a landing and
 * then looks for a tap; jump() clears the sensor flag that the next landing sets again. Hitting
 * bounds or calling Reset changes the direction.
 */
#include "games/applejump/PlatformerPlayerScript.h"

#include <cmath>

#include "audio/SoundManager.h"
#include "games/applejump/GroundDetect.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace tt {

void PlatformerPlayerScript::Start() {
    sprite = gameObject()->GetComponent<SpriteRenderer>();
    if (!sprite && player) sprite = player->GetComponent<SpriteRenderer>();
    if (sprite) normalSprite = sprite->sprite;
    body = gameObject()->GetComponent<Rigidbody2D>();
    // Reset returns the hero here, so Start must have run before it.
    initPos = gameObject()->position();
    if (player) playerAnim = player->GetComponent<Animator>();
}

void PlatformerPlayerScript::Update() {
    if (Rigidbody2D* rb = body.get()) {
        // The vertical speed is read back first, so setting the run speed does not cancel a jump
        // or a fall.
        velocity.y = rb->velocity().y;
        rb->SetVelocity({velocity.x, velocity.y});
    }
    const bool grounded = groundCheck && groundCheck->isGroundDetected;
    if (isJumping) {
        if (velocity.y > 0) SetBool("isjumpfalling", true);
        if (grounded) {
            SetBool("isjumpfalling", false);
            SetBool("isjumping", false);
            ShowShadow(true);
            isJumping = false;
            ShowSprite(normalSprite);
        }
    } else {
        SetBool("isjumping", false);
        SetBool("isrunning", std::abs(velocity.x) > kRunningSpeed);
    }
    // Tested after the landing above, so a tap in the landing frame already starts the next jump.
    if (Input::GetMouseButtonDown(0) && !isJumping && grounded) jump();
}

void PlatformerPlayerScript::jump() {
    Log::Line("Jump");
    SoundManager::PlaySFXRandomized(JumpSFX);
    ShowShadow(false);
    // Left set, this would make the next Update take the take-off for a landing.
    if (groundCheck) groundCheck->isGroundDetected = false;
    SetBool("isjumping", true);
    if (body) body->AddForce({0, -jumpForce});
    isJumping = true;
    ShowSprite(jumpSprite);
}

void PlatformerPlayerScript::OnCollisionEnter2D(GameObject* other) {
    if (!other || !other->CompareTag("bounds")) return;
    velocity.x = -velocity.x;
    SetPlayerDirection();
}

void PlatformerPlayerScript::Reset() {
    // Each restart runs towards positive x: a speed of -3 becomes 3.
    velocity.x = std::abs(velocity.x);
    SetPlayerDirection();
    gameObject()->SetPosition(initPos);
}

void PlatformerPlayerScript::SetPlayerDirection() {
    GameObject* visual = player.get();
    if (!visual || velocity.x == 0) return;
    Vec3 s = visual->localScale();
    // Only the sign follows the direction; the size of the scale is kept, so -2 becomes 2 when
    // running right.
    s.x = velocity.x > 0 ? std::abs(s.x) : -std::abs(s.x);
    visual->SetLocalScale(s);
}

void PlatformerPlayerScript::SetBool(const char* name, bool value) {
    if (playerAnim) playerAnim->SetBool(name, value);
}

void PlatformerPlayerScript::ShowSprite(const std::string& name) {
    // An empty name keeps the current picture.
    if (sprite && !name.empty()) sprite->sprite = name;
}

void PlatformerPlayerScript::ShowShadow(bool on) {
    if (playerShadow) playerShadow->SetActive(on);
}

}  // namespace tt
