/*
 * Times whole engine frames with a pool of 200 particles, once with a fixed set in flight and once
 * with constant reuse. Both cases take the emitter from PoolOf200, set its life and emission
 * themselves, and run untimed frames before measuring.
 */
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/core/World.h"
#include "widgets/Particle2D.h"
#include "widgets/ParticleEmitter2D.h"

namespace tt {
namespace {

// Builds the particle template and an emitter limited to 200. The world creates the emitter's
// object, so the returned pointer is borrowed.
ParticleEmitter2D* PoolOf200(World& w) {
    GameObject* tpl = w.CreateTemplate("spark");
    tpl->AddComponent<SpriteRenderer>()->sprite = "widgets/particle_star";
    tpl->AddComponent<Particle2D>();
    auto* e = w.Create("emitter")->AddComponent<ParticleEmitter2D>();
    e->particleSprite = tpl;
    e->maxNumParticles = 200;
    e->minSpeed = {-3, 2};
    e->maxSpeed = {3, 6};
    e->gravity = {0, -0.5f};
    e->rotateSpeedRange = {-5, 5};
    e->startColor = Color::Rgb(0xffeb8a);
    e->endColor = Color::Rgb(0xff9f1c, 0);
    e->scaleRange = {0.6f, 0.2f};
    return e;
}

void Frame(Engine& engine) {
    engine.Frame(1.0 / 60);
    Input::BeginFrame();
}

// One frame with 200 live particles flying, fading and turning; nothing is emitted.
void BM_FrameWith200LiveParticles(benchmark::State& state) {
    Engine engine;
    ParticleEmitter2D* e = PoolOf200(engine.world());
    // At 1/60 s a frame, this life lasts some 60 million frames.
    e->life = 1e6f;  // nobody dies during the run
    e->numParticlePerEmit = 200;
    // Lets the emitter start before it is asked to emit; the frame after does the same for the new
    // particles.
    Frame(engine);
    e->EmitParticles();
    Frame(engine);
    for (auto _ : state) Frame(engine);
    state.counters["alive"] = e->AliveCount();
}
BENCHMARK(BM_FrameWith200LiveParticles)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A looping emitter holding its full pool of 200 in steady turnover: dead particles reused.
void BM_FrameWithLoopingEmitterOf200(benchmark::State& state) {
    Engine engine;
    ParticleEmitter2D* e = PoolOf200(engine.world());
    e->isLoop = true;
    e->isEmitting = true;
    // Ten particles each 1/60 s, living about 0.3 s, make some 180 alive at once, close to the
    // limit of 200.
    e->emitInterval = 1.0f / 60;
    e->numParticlePerEmit = 10;
    e->life = 0.3f;
    e->lifeVariation = 0.1f;
    // Two seconds, several particle lifetimes, bring the turnover to a steady state before timing.
    for (int i = 0; i < 120; ++i) Frame(engine);
    for (auto _ : state) Frame(engine);
    state.counters["pool"] = static_cast<double>(e->particlePool.size());
}
BENCHMARK(BM_FrameWithLoopingEmitterOf200)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tt
