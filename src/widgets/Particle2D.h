#pragma once
#include "platform/math/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace tt {

class SpriteRenderer;

// One pooled particle: flies under constant gravity and fades colour and scale from start
// to end over its life, then hides until its emitter starts it again.
class Particle2D : public Component {
    TT_COMPONENT(Particle2D)
public:
    float Life = 1;
    float lifeTimer = 0;
    Vec2 speed;
    Vec2 gravity;
    Color startColor = Color::White();
    Color endColor = Color::White();
    float startScale = 1;
    float endScale = 1;
    float rotateValue = 0;  // degrees per frame, so the spin follows the frame rate

    void Start() override;
    void Update() override;

    void StartEmit(Vec3 pos);
    void SetSpeed(Vec2 newSpeed) { speed = newSpeed; }
    bool IsAlive() const { return isAlive; }

private:
    float LifeFraction() const;
    void SetUniformScale(float s);
    void Die();

    Ref<SpriteRenderer> sprite_;
    bool isAlive = false;
};

}  // namespace tt
