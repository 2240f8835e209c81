#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace tt {

class Animator;
class AudioClip;
class GroundDetect;
class Rigidbody2D;
class SpriteRenderer;

// The apple jump hero: runs at a constant speed by himself, turns round at walls tagged
// "bounds" and jumps when the screen is tapped while his foot sensor reports ground.
class PlatformerPlayerScript : public Component {
    TT_COMPONENT(PlatformerPlayerScript)
public:
    static constexpr float kRunningSpeed = 0.2f;  // slower than this shows as standing

    Vec2 velocity;
    float jumpForce = 0;  // applied as (0, -jumpForce): negative pushes up
    Ref<SpriteRenderer> sprite;
    std::string jumpSprite;
    std::string normalSprite;
    Ref<Rigidbody2D> body;
    Vec3 initPos;
    bool isJumping = false;
    Ref<Animator> playerAnim;
    Ref<GameObject> player;
    Ref<GroundDetect> groundCheck;
    const AudioClip* JumpSFX = nullptr;
    Ref<GameObject> playerShadow;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(GameObject* other) override;

    void Reset();
    void jump();
    void SetPlayerDirection();

private:
    void SetBool(const char* name, bool value);
    void ShowSprite(const std::string& name);
    void ShowShadow(bool on);
};

}  // namespace tt
