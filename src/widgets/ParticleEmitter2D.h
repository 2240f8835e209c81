#pragma once
#include <vector>

#include "platform/math/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"

namespace tt {

// Emits copies of a particle template (a sprite carrying Particle2D) from a source point at
// a fixed interval, each with a random speed, spin and life, reusing dead particles from a
// pool. Play(duration) runs a burst; a looping emitter emits while isEmitting is set.
class ParticleEmitter2D : public Component {
    TT_COMPONENT(ParticleEmitter2D)
public:
    Ref<GameObject> particleSprite;  // the template
    Ref<GameObject> sourceObj;       // where particles are born; this object when unset
    bool isLoop = true;
    int maxNumParticles = 10;
    float emitInterval = 0.5f;
    int numParticlePerEmit = 1;
    float emitDuration = 1;
    bool isEmitting = false;
    float life = 1;
    float lifeVariation = 0;
    Color startColor = Color::White();
    Color endColor = Color::White();
    Vec2 minSpeed;
    Vec2 maxSpeed;
    Vec2 scaleRange{1, 1};  // x at birth, y at the end of life
    Vec2 gravity;
    Vec2 rotateSpeedRange;  // degrees per frame

    // Kept by the emitter itself.
    float emitTimer = 0;  // carries over between emissions and bursts
    float emitDurationTimer = 0;
    std::vector<Ref<GameObject>> particlePool;  // in creation order

    void Start() override;
    void Update() override;
    void Describe(JsonWriter& out) const override;

    // Neither timer is reset: a Play during a burst keeps counting the time already spent.
    void Play(float timeDuration);
    void EmitParticles();
    void initParticle(GameObject* particleObj);
    int AliveCount() const;

private:
    void CreateParticle();
    void ReuseDeadParticle(size_t poolSize);
};

}  // namespace tt
