/*
 * Runs two timers: one spaces the emissions, the other ends a burst when the emitter does not
 * loop. Each emission either creates particles until the pool is full or restarts dead ones, and
 * both ways pass through initParticle, which sets the values and launches the particle. After that
 * the particle moves and hides itself, and the emitter only asks whether it is alive.
 */
#include "widgets/ParticleEmitter2D.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/core/JsonWriter.h"
#include "platform/system/Random.h"
#include "platform/core/World.h"
#include "widgets/Particle2D.h"

namespace tt {

void ParticleEmitter2D::Start() {
    particlePool.clear();
    // A negative maximum would become a huge size_t, so it is raised to zero first.
    particlePool.reserve(static_cast<size_t>(std::max(0, maxNumParticles)));
    if (!isLoop) isEmitting = false;  // waits for Play
    if (!sourceObj) sourceObj = gameObject();
}

void ParticleEmitter2D::Play(float timeDuration) {
    emitDuration = timeDuration;
    isEmitting = true;
}

void ParticleEmitter2D::Update() {
    if (!isEmitting) return;
    const float dt = GameTime::deltaTime();
    if (!isLoop) {
        // Only bursts are timed; a looping emitter never ends by itself.
        emitDurationTimer += dt;
        if (emitDurationTimer > emitDuration) {
            // The burst is over, but this frame still emits if an emission is due.
            emitDurationTimer = 0;
            isEmitting = false;
        }
    }
    emitTimer += dt;
    if (emitTimer >= emitInterval) {
        EmitParticles();
        // Subtracting instead of zeroing keeps the rhythm: at an interval of 0.5, a timer of 0.52
        // carries 0.02 on. At most one emission happens per frame, so after a long frame the
        // remainder is worked off over the next ones.
        emitTimer -= emitInterval;
    }
}

// The pool size is read once, so one emission may grow the pool past maxNumParticles by up
// to numParticlePerEmit - 1.
void ParticleEmitter2D::EmitParticles() {
    const size_t poolSize = particlePool.size();
    for (int i = 0; i < numParticlePerEmit; ++i) {
        // With a maximum of 10, a pool of 9 and 3 per emission, all three are created and the pool
        // ends at 12; from then on emissions only reuse.
        if (static_cast<int>(poolSize) < maxNumParticles)
            CreateParticle();
        else
            ReuseDeadParticle(poolSize);
    }
}

void ParticleEmitter2D::CreateParticle() {
    GameObject* copy = World::Current().Instantiate(particleSprite.get(), gameObject());
    if (!copy) return;
    particlePool.push_back(copy);
    initParticle(copy);
}

void ParticleEmitter2D::ReuseDeadParticle(size_t poolSize) {
    // When every particle is still alive the loop finds none and this one is simply not emitted.
    for (size_t i = 0; i < poolSize && i < particlePool.size(); ++i) {
        GameObject* go = particlePool[i].get();
        // An entry whose object is gone, or which carries no Particle2D, is passed over but stays
        // in the pool.
        Particle2D* p = go ? go->GetComponent<Particle2D>() : nullptr;
        if (p && !p->IsAlive()) {
            initParticle(go);
            return;
        }
    }
}

void ParticleEmitter2D::initParticle(GameObject* particleObj) {
    Particle2D* p = particleObj ? particleObj->GetComponent<Particle2D>() : nullptr;
    if (!p) return;
    p->startColor = startColor;
    p->endColor = endColor;
    // Each axis is drawn on its own, so directions spread over the box between the two speeds.
    p->SetSpeed({Random::Range(minSpeed.x, maxSpeed.x), Random::Range(minSpeed.y, maxSpeed.y)});
    p->startScale = scaleRange.x;
    p->endScale = scaleRange.y;
    p->gravity = gravity;
    p->rotateValue = Random::Range(rotateSpeedRange.x, rotateSpeedRange.y);
    p->Life = life + Random::Value() * lifeVariation;
    GameObject* source = sourceObj.get();
    // Comes last because StartEmit applies startScale and shows the particle at once. The source
    // is looked up for each launch, with this object standing in if it is gone.
    p->StartEmit((source ? source : gameObject())->position());
}

int ParticleEmitter2D::AliveCount() const {
    int n = 0;
    for (const auto& ref : particlePool)
        if (GameObject* go = ref.get())
            if (auto* p = go->GetComponent<Particle2D>(); p && p->IsAlive()) ++n;
    // Counted afresh from the pool, since particles die without telling the emitter.
    return n;
}

void ParticleEmitter2D::Describe(JsonWriter& out) const {
    out.Field("emitting", isEmitting);
    out.Field("particles", static_cast<int>(particlePool.size()));
    out.Field("alive", AliveCount());
}

}  // namespace tt
