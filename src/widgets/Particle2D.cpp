#include "widgets/Particle2D.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/render/SpriteRenderer.h"

namespace tt {

void Particle2D::Start() { sprite_ = gameObject()->GetComponent<SpriteRenderer>(); }

void Particle2D::StartEmit(Vec3 pos) {
    GameObject* go = gameObject();
    go->SetPosition(pos);
    isAlive = true;
    lifeTimer = 0;
    SetUniformScale(startScale);
    go->SetLocalEulerAngles({0, 0, 0});
    go->SetActive(true);
}

// Taken before the frame's time is added, so the end values show only when the timer
// lands exactly on Life. A life of zero counts as already over.
float Particle2D::LifeFraction() const { return Life > 0 ? std::clamp(lifeTimer / Life, 0.f, 1.f) : 1.f; }

void Particle2D::Update() {
    if (!isAlive) return;
    const float dt = GameTime::deltaTime();
    const float t = LifeFraction();
    GameObject* go = gameObject();
    Vec3 p = go->position();
    go->SetPosition({p.x + speed.x * dt, p.y + speed.y * dt, p.z});
    speed += gravity * dt;
    if (SpriteRenderer* sr = sprite_.get()) sr->color = Lerp(startColor, endColor, t);
    SetUniformScale(startScale + (endScale - startScale) * t);
    go->SetLocalRotation(go->localRotation() + rotateValue);
    lifeTimer += dt;
    if (lifeTimer > Life) Die();
}

void Particle2D::SetUniformScale(float s) { gameObject()->SetLocalScale({s, s, s}); }

void Particle2D::Die() {
    lifeTimer = 0;
    isAlive = false;
    gameObject()->SetActive(false);
}

}  // namespace tt
