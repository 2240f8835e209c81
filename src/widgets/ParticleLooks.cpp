/*
 * A burst is put together in two steps: a particle template is made first, then an emitter under
 * the parent that is handed this template, and the burst function fills in its numbers. Both steps
 * use World::Current(), so the objects belong to whichever world is current at the call. Nothing
 * here starts the emitter; the caller keeps the returned pointer for that.
 */
#include "widgets/ParticleLooks.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/core/World.h"
#include "widgets/Particle2D.h"
#include "widgets/ParticleEmitter2D.h"
#include "widgets/RandomSpriteOnShow.h"

namespace tt {

GameObject* ParticleLooks::Template(const std::string& name, const std::vector<std::string>& sprites) {
    GameObject* tpl = World::Current().CreateTemplate(name);
    auto* sr = tpl->AddComponent<SpriteRenderer>();
    // Just a starting look, as RandomSpriteOnShow picks again on enable. front() needs at least
    // one sprite in the list.
    sr->sprite = sprites.front();
    sr->sortingLayerName = "Effects";
    tpl->AddComponent<RandomSpriteOnShow>()->sprites = sprites;
    tpl->AddComponent<Particle2D>();
    return tpl;
}

ParticleEmitter2D* ParticleLooks::Emitter(GameObject* parent, const std::string& name, GameObject* particle) {
    auto* e = World::Current().Create(name, parent)->AddComponent<ParticleEmitter2D>();
    e->particleSprite = particle;
    e->isLoop = false;
    return e;
}

ParticleEmitter2D* ParticleLooks::StarBurst(GameObject* parent) {
    GameObject* tpl = Template("StarParticle", {"widgets/particle_star", "widgets/particle_sparkle"});
    ParticleEmitter2D* e = Emitter(parent, "StarBurst", tpl);
    // Three every 0.05 s is 60 a second; at a life of 0.6 s about 36 are alive together, just
    // under 40.
    e->maxNumParticles = 40;
    e->emitInterval = 0.05f;
    e->numParticlePerEmit = 3;
    e->life = 0.6f;
    e->lifeVariation = 0.5f;
    e->startColor = Color::Rgb(0xffd23f);
    e->endColor = Color::Rgb(0xff9f1c, 0);
    e->minSpeed = {-4, 3.5f};
    e->maxSpeed = {4, 8};
    e->gravity = {0, -11};
    e->scaleRange = {0.7f, 0.25f};
    e->rotateSpeedRange = {-5, 5};
    return e;
}

ParticleEmitter2D* ParticleLooks::ConfettiBurst(GameObject* parent) {
    GameObject* tpl = Template("ConfettiParticle", {"widgets/confetti_1", "widgets/confetti_2",
                                                    "widgets/confetti_3", "widgets/confetti_4"});
    ParticleEmitter2D* e = Emitter(parent, "ConfettiBurst", tpl);
    // Four every 0.04 s is 100 a second, so 70 are out after about 0.7 s, half of one 1.4 s life.
    e->maxNumParticles = 70;
    e->emitInterval = 0.04f;
    e->numParticlePerEmit = 4;
    e->life = 1.4f;
    e->lifeVariation = 0.8f;
    e->startColor = Color::White();
    e->endColor = Color::Rgb(0xffffff, 0);
    e->minSpeed = {-5, 4};
    e->maxSpeed = {5, 9};
    e->gravity = {0, -8};
    e->scaleRange = {0.8f, 0.55f};
    e->rotateSpeedRange = {-9, 9};
    return e;
}

}  // namespace tt
