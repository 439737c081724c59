/*
 * Checks ParticleSystem in its Burst and Trail modes by setting public fields, running frames and
 * reading back both the particle list and the child objects that draw the particles. MakeSystem
 * prepares an emitter that waits for Play or Emit, and the fixture's pointer refers to the emitter
 * made last. The emitter's children serve as a pool: a slot in use is active and a free one
 * inactive, so the number of active children has to match the number of live particles.
 */
#include <string>
#include <vector>

#include "platform/anim/AnimTestSupport.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Random.h"

namespace {

class ParticleSystemTest : public AnimTest {
protected:
    ParticleSystem* MakeSystem(ParticleSystem::Mode mode) {
        emitter = GameObject::Create("sparks");
        auto* ps = emitter->AddComponent<ParticleSystem>();
        ps->mode = mode;
        // With this off, nothing is emitted until a test calls Play or Emit, which leaves it time
        // to set counts and ranges.
        ps->playOnEnable = false;
        ps->spriteName = "spark";
        ps->sortingOrder = 7;
        return ps;
    }
    int ShownSlots() const {
        int n = 0;
        // Every active child counts, so the result equals the particle count only while the
        // emitter has no children besides its pool.
        for (const GameObject* c : emitter->transform().children()) n += c->activeSelf() ? 1 : 0;
        return n;
    }
    GameObject* emitter = nullptr;
};

TEST_F(ParticleSystemTest, ABurstLivesWithinItsLifetimeRangeAndReusesThePool) {
    ParticleSystem* ps = MakeSystem(ParticleSystem::Mode::Burst);
    ps->burstCount = 12;
    ps->lifetimeMin = 0.2f;
    ps->lifetimeMax = 0.5f;
    // Round 0 creates the slots, so the object count is compared only in round 1, which must
    // manage with the slots already there.
    for (int round = 0; round < 2; ++round) {
        const size_t objectsBefore = engine.world().objectCount();
        ps->Play();
        EXPECT_EQ(ps->particleCount(), 12);
        EXPECT_EQ(ShownSlots(), 12);
        EXPECT_TRUE(ps->isPlaying());
        // 11 frames are 0.18 s, under the shortest lifetime; with the next 20 it is 0.52 s, past
        // the longest.
        engine.RunFrames(11);  // < 0.2 s
        EXPECT_EQ(ps->particleCount(), 12);
        engine.RunFrames(20);  // > 0.5 s in all
        EXPECT_EQ(ps->particleCount(), 0);
        EXPECT_EQ(ShownSlots(), 0);
        EXPECT_FALSE(ps->isPlaying());
        if (round == 1) {
            EXPECT_EQ(engine.world().objectCount(), objectsBefore);  // no new objects
        }
    }
    EXPECT_EQ(ps->pooledObjectCount(), 12);
    for (const GameObject* c : emitter->transform().children()) {
        auto* r = c->GetComponent<SpriteRenderer>();
        EXPECT_EQ(r->spriteName(), "spark");
        EXPECT_EQ(r->sortingOrder, 7);
    }
}

TEST_F(ParticleSystemTest, EmissionStopsAtMaxParticles) {
    ParticleSystem* ps = MakeSystem(ParticleSystem::Mode::Burst);
    ps->maxParticles = 20;
    // The request is 80 over the limit. The surplus is dropped and gets no slots, so the pool
    // stops at 20 as well.
    ps->Emit(100);
    EXPECT_EQ(ps->particleCount(), 20);
    EXPECT_EQ(ps->pooledObjectCount(), 20);
}

TEST_F(ParticleSystemTest, PlayOnEnableBurstsAtTheFirstUpdateWithTheSettingsMadeMeanwhile) {
    // MakeSystem is not used here because it turns playOnEnable off, while this test relies on the
    // default.
    emitter = GameObject::Create("sparks");
    auto* ps = emitter->AddComponent<ParticleSystem>();
    ps->burstCount = 5;
    EXPECT_EQ(ps->particleCount(), 0);
    engine.Frame();
    EXPECT_EQ(ps->particleCount(), 5);
    emitter->SetActive(false);
    // No frame has run since SetActive, so switching off has to clear the live particles itself.
    // The later burst takes the same 5 slots again.
    EXPECT_EQ(ps->particleCount(), 0);
    emitter->SetActive(true);
    engine.Frame();
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_EQ(ps->pooledObjectCount(), 5);
}

TEST_F(ParticleSystemTest, ATrailEmitsAlongTheDistanceMovedAndStaysBehind) {
    ParticleSystem* ps = MakeSystem(ParticleSystem::Mode::Trail);
    ps->ratePerDistance = 10;
    // A life of 5 s outlasts the whole run and zero speed adds no motion along x, so the count and
    // the x positions depend on the emitter's movement alone.
    ps->lifetimeMin = ps->lifetimeMax = 5;
    ps->speedMin = ps->speedMax = 0;
    ps->Play();
    engine.RunFrames(20);
    EXPECT_EQ(ps->particleCount(), 0);  // standing still leaves nothing
    for (int i = 0; i < 20; ++i) {
        emitter->transform().localPosition.x += 0.1f;
        engine.Frame();
    }
    // 20 steps of 0.1 make 2 units, which at 10 per unit gives 20 particles; rounding may leave
    // the last one just short.
    EXPECT_GE(ps->particleCount(), 19);
    EXPECT_LE(ps->particleCount(), 20);
    for (const Particle& p : ps->particles()) {
        EXPECT_GT(p.position.x, 0.0f);
        EXPECT_LE(p.position.x, 2.0f + 1e-4f);
    }
    // A slot's drawn place is the particle's world place, though its parent has moved on.
    const GameObject* firstSlot = emitter->transform().GetChild(0)->gameObject();
    EXPECT_NEAR(firstSlot->transform().position().x, ps->particles().front().position.x, 1e-4f);
    ps->Stop();
    const int count = ps->particleCount();
    // Moving one unit would add about 10 particles if the trail were still emitting. Stop ends
    // emission but leaves the live particles alone.
    emitter->transform().localPosition.x += 1;
    engine.Frame();
    EXPECT_EQ(ps->particleCount(), count);
}

TEST_F(ParticleSystemTest, ATrailAlsoEmitsPerSecond) {
    ParticleSystem* ps = MakeSystem(ParticleSystem::Mode::Trail);
    ps->ratePerSecond = 30;
    ps->lifetimeMin = ps->lifetimeMax = 10;
    ps->maxParticles = 100;
    ps->Play();
    // One second at 30 per second gives 30 particles, or 29 if rounding holds the last one back.
    // The emitter stands still, the lifetime of 10 s outlasts the run and the limit of 100 is out
    // of reach, so nothing else affects the count.
    engine.RunFrames(60);
    EXPECT_GE(ps->particleCount(), 29);
    EXPECT_LE(ps->particleCount(), 30);
}

TEST_F(ParticleSystemTest, AParticleFallsAndBlendsScaleAndColourOverItsLife) {
    ParticleSystem* ps = MakeSystem(ParticleSystem::Mode::Burst);
    ps->lifetimeMin = ps->lifetimeMax = 1;
    ps->speedMin = ps->speedMax = 0;
    ps->gravity = {0, -10};
    ps->startScale = 1;
    ps->endScale = 0;
    ps->startColor = Color::White();
    ps->endColor = Color(0, 0, 0, 0);
    ps->Emit(1);
    // 30 frames are half of the one-second life, so scale and alpha, both going from 1 to 0, stand
    // at 0.5.
    engine.RunFrames(30);
    ASSERT_EQ(ps->particleCount(), 1);
    const GameObject* slot = emitter->transform().GetChild(0)->gameObject();
    // 10 times 0.5 squared, halved, is 1.25. Moving in steps of a frame strays a little from that
    // formula, hence the wide tolerance.
    EXPECT_NEAR(slot->transform().localPosition.y, -1.25f, 0.1f);  // about g t^2 / 2
    EXPECT_NEAR(slot->transform().localScale.x, 0.5f, 1e-3f);
    EXPECT_NEAR(slot->GetComponent<SpriteRenderer>()->color.a, 0.5f, 1e-3f);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    auto run = [&](uint64_t seed) {
        // Seeding comes before the system is made and played, so runs with equal seeds draw the
        // same numbers from the shared generator.
        Random::InitState(seed);
        ParticleSystem* ps = MakeSystem(ParticleSystem::Mode::Burst);
        ps->burstCount = 8;
        ps->Play();
        engine.RunFrames(10);
        std::vector<float> xs;
        // The positions are copied out first, because the particle list does not outlive the
        // emitter destroyed below.
        for (const Particle& p : ps->particles()) xs.push_back(p.position.x);
        GameObject::Destroy(emitter);
        engine.Frame();
        return xs;
    };
    const std::vector<float> first = run(42);
    EXPECT_EQ(first.size(), 8u);
    EXPECT_EQ(run(42), first);
    EXPECT_NE(run(43), first);
}

}  // namespace
