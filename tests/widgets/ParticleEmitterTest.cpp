/*
 * Drives particle emitters and single particles frame by frame and checks when bursts emit, how
 * the pool grows and is reused, and how a particle moves, fades and dies. Burst() builds a
 * non-looping emitter around ParticleTemplate(), Play() starts its run, and Step() advances the
 * engine to the exact frame at which a limit is met or passed. Some tests call EmitParticles()
 * directly, which leaves the emission timer out of the picture.
 */
#include "EngineFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "widgets/Particle2D.h"
#include "widgets/ParticleEmitter2D.h"
#include "widgets/ParticleLooks.h"

namespace tt::test {
namespace {

// Frames of 1/16 s keep the timer arithmetic exact.
constexpr double kFrame = 1.0 / 16;

class ParticleEmitterTest : public EngineFixture {
protected:
    // Eight steps add up to exactly 0.5 s and 21 to 1.3125 s, which the expected counts below rely
    // on.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine->Frame(kFrame);
            Input::BeginFrame();
        }
    }
    GameObject* ParticleTemplate() {
        GameObject* tpl = world().CreateTemplate("spark");
        tpl->AddComponent<SpriteRenderer>()->sprite = "widgets/particle_star";
        tpl->AddComponent<Particle2D>();
        return tpl;
    }
    // A burst emitter whose particles outlive the test, so the pool size counts particles made.
    ParticleEmitter2D* Burst() {
        auto* e = world().Create("emitter")->AddComponent<ParticleEmitter2D>();
        e->particleSprite = ParticleTemplate();
        e->isLoop = false;
        e->maxNumParticles = 100;
        e->life = 100;
        return e;
    }
};

TEST_F(ParticleEmitterTest, BurstsEmitTwoOrThreeTimesAsTheTimerCarriesOver) {
    ParticleEmitter2D* e = Burst();
    Step();
    EXPECT_FALSE(e->isEmitting) << "a burst emitter waits for Play";

    // This run ends on the 21st frame, at 1.3125 s. Taking off 0.5 for each of two emissions
    // leaves 0.3125 in emitTimer, and the next Play does not clear it.
    e->Play(1.25f);
    Step(20);  // 1.25 s: not over yet, since it ends only once the time exceeds the duration
    EXPECT_TRUE(e->isEmitting);
    Step();
    EXPECT_FALSE(e->isEmitting);
    EXPECT_EQ(e->particlePool.size(), 2u) << "emissions at 0.5 and 1.0";
    EXPECT_FLOAT_EQ(e->emitTimer, 0.3125f);

    e->Play(1.25f);
    // The emission timer gets 0.3125 + 1.3125 = 1.625 s, enough for three intervals of 0.5, so the
    // pool holds 2 + 3 = 5.
    Step(21);
    EXPECT_EQ(e->particlePool.size(), 5u) << "the carried 0.3125 s brings three emissions";
}

// Nine frames are 0.5625 s, the first time above the 0.5 s duration. The emission check must still
// run in that frame, or the first case would give none.
TEST_F(ParticleEmitterTest, TheEndingFrameStillEmitsWhenDue) {
    struct Case {
        float interval, duration;
        int frames;
        size_t emissions;
    };
    const Case cases[] = {
        {0.5625f, 0.5f, 9, 1},  // the 9th frame ends the burst and is also the emission's
        {0.5f, 0.5f, 9, 1},     // emits at exactly 0.5, ends a frame later
        {0.625f, 0.5f, 9, 0},   // over before the first emission
    };
    for (const Case& c : cases) {
        // A fresh emitter per case starts with an empty pool and no time carried from the burst
        // before.
        ParticleEmitter2D* e = Burst();
        e->emitInterval = c.interval;
        Step();
        e->Play(c.duration);
        Step(c.frames);
        EXPECT_FALSE(e->isEmitting) << c.interval;
        EXPECT_EQ(e->particlePool.size(), c.emissions) << c.interval;
        world().Destroy(e->gameObject());
        Step();
    }
}

// The second Play comes at 0.5 s. Had it started the run again, the burst would last past 1.5 s;
// instead it ends at 1.0625 s.
TEST_F(ParticleEmitterTest, PlayDuringABurstExtendsNothing) {
    ParticleEmitter2D* e = Burst();
    Step();
    e->Play(1);
    Step(8);
    e->Play(1);
    Step(9);  // 17/16 s since the first Play
    EXPECT_FALSE(e->isEmitting);
}

// The limit of 3 is compared with the size before an emission: 0 makes two, 2 still makes two, and
// 4 makes none.
TEST_F(ParticleEmitterTest, ThePoolFillsOvershootsByOneEmissionAndThenOnlyReuses) {
    ParticleEmitter2D* e = Burst();
    e->maxNumParticles = 3;
    e->numParticlePerEmit = 2;
    e->life = 0.25f;
    e->minSpeed = {-1, 2};
    e->maxSpeed = {1, 3};
    e->rotateSpeedRange = {-5, 5};
    // Adds between 0 and 0.5 s to the base life, hence lives from 0.25 to 0.75 s.
    e->lifeVariation = 0.5f;
    e->scaleRange = {0.8f, 0.2f};
    GameObject* source = world().Create("source");
    source->SetPosition({3, 4, 0});
    e->sourceObj = source;
    Step();

    e->EmitParticles();
    e->EmitParticles();
    ASSERT_EQ(e->particlePool.size(), 4u) << "the size read at the start lets the second emission make two";
    for (auto& ref : e->particlePool) {
        GameObject* go = ref.get();
        auto* p = go->GetComponent<Particle2D>();
        EXPECT_EQ(go->parent(), e->gameObject());
        EXPECT_EQ(go->position(), Vec3(3, 4, 0)) << "born at the source";
        // A newborn takes the first number of scaleRange on all three axes, not a random value
        // between the two.
        EXPECT_EQ(go->localScale(), Vec3(0.8f, 0.8f, 0.8f));
        EXPECT_TRUE(p->IsAlive());
        EXPECT_GE(p->speed.x, -1);
        EXPECT_LE(p->speed.x, 1);
        EXPECT_GE(p->speed.y, 2);
        EXPECT_LE(p->speed.y, 3);
        EXPECT_GE(p->rotateValue, -5);
        EXPECT_LE(p->rotateValue, 5);
        EXPECT_GE(p->Life, 0.25f);
        EXPECT_LE(p->Life, 0.75f);
    }

    e->EmitParticles();
    EXPECT_EQ(e->particlePool.size(), 4u) << "all alive: nothing added";

    // A life of 0.75 s is 12 frames, and a particle dies once its timer is past its life, so the
    // 13th frame ends even the longest one.
    Step(13);  // every life (at most 0.75 s) is over
    EXPECT_EQ(e->AliveCount(), 0);
    EXPECT_FALSE(e->particlePool[0]->activeSelf()) << "dead particles hide";
    e->EmitParticles();
    EXPECT_EQ(e->particlePool.size(), 4u);
    EXPECT_TRUE(e->particlePool[0]->GetComponent<Particle2D>()->IsAlive()) << "reuse walks from the first";
    EXPECT_TRUE(e->particlePool[1]->GetComponent<Particle2D>()->IsAlive());
    EXPECT_FALSE(e->particlePool[2]->GetComponent<Particle2D>()->IsAlive());
    EXPECT_TRUE(e->particlePool[0]->activeSelf());
}

// The look follows timer / Life as it stood before the frame: with Life 0.25 that is 0, 1/4, 1/2,
// 3/4 and 1. The fifth frame brings the timer to 0.3125, so it still applies the end look and
// moves the particle before the object hides.
TEST_F(ParticleEmitterTest, AParticleFadesByTheFractionBeforeTheFrameAndDiesOncePastItsLife) {
    GameObject* go = world().Create("spark");
    auto* sr = go->AddComponent<SpriteRenderer>();
    auto* p = go->AddComponent<Particle2D>();
    p->Life = 0.25f;
    p->startColor = {1, 0, 0, 1};
    p->endColor = {0, 0, 1, 0};
    p->startScale = 1;
    p->endScale = 0;
    p->rotateValue = 10;
    p->gravity = {0, -16};
    p->SetSpeed({2, 0});
    // The turn makes the reset by StartEmit visible; the speed set just before must survive that
    // call.
    go->SetLocalRotation(33);
    p->StartEmit({0, 0, 2});
    EXPECT_EQ(go->localRotation(), 0) << "a run starts unturned";

    const float fractions[] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        float t = fractions[frame];
        EXPECT_FLOAT_EQ(sr->color.r, 1 - t) << frame;
        EXPECT_FLOAT_EQ(sr->color.a, 1 - t) << frame;
        EXPECT_FLOAT_EQ(go->localScale().x, 1 - t) << frame;
        EXPECT_FLOAT_EQ(go->localRotation(), 10.f * (frame + 1)) << "per frame, not per second";
        EXPECT_EQ(p->IsAlive(), frame < 4) << "alive while the timer equals its life: " << frame;
    }
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FLOAT_EQ(go->position().x, 5 * 2 * kFrame);
    // Position moves before the speed takes gravity: y = -(0+1+2+3+4) * 16/16 * 1/16
    EXPECT_FLOAT_EQ(go->position().y, -10 * kFrame);
    EXPECT_FLOAT_EQ(go->position().z, 2);
}

// Frames() runs frames of 1/60 s, so the first check falls one second into bursts of 1.25 s and
// the last one five seconds later.
TEST_F(ParticleEmitterTest, ReadyLooksBurstAndSettle) {
    GameObject* board = world().Create("board");
    ParticleEmitter2D* stars = ParticleLooks::StarBurst(board);
    ParticleEmitter2D* confetti = ParticleLooks::ConfettiBurst(board);
    Frames(1);
    for (ParticleEmitter2D* e : {stars, confetti}) {
        EXPECT_EQ(e->gameObject()->parent(), board);
        EXPECT_FALSE(e->isEmitting);
        e->Play(1.25f);
    }
    Frames(60);
    for (ParticleEmitter2D* e : {stars, confetti}) {
        EXPECT_GT(e->AliveCount(), 0) << e->gameObject()->name;
        // An emission may begin with one place left and still add its full number, which gives
        // this upper bound.
        EXPECT_LE(static_cast<int>(e->particlePool.size()), e->maxNumParticles + e->numParticlePerEmit - 1);
    }
    Frames(300);
    for (ParticleEmitter2D* e : {stars, confetti}) EXPECT_EQ(e->AliveCount(), 0) << e->gameObject()->name;
}

}  // namespace
}  // namespace tt::test
