/*
 * Simulates particles in m_particles, each borrowing a child object from m_pool by slot number.
 * Update runs a play requested by OnEnable, then simulates, then emits the trail, so new trail
 * particles are first moved a frame later. Drawing converts world positions to the emitter's local
 * space, since the drawing objects are its children. Whatever removes a particle must also release
 * its slot, as Simulate and Clear do.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

// m_pool is left out because its references point to the original's objects.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour<ParticleSystem>(other),
      mode(other.mode), playOnEnable(other.playOnEnable), burstCount(other.burstCount),
      ratePerSecond(other.ratePerSecond), ratePerDistance(other.ratePerDistance),
      lifetimeMin(other.lifetimeMin), lifetimeMax(other.lifetimeMax),
      speedMin(other.speedMin), speedMax(other.speedMax), direction(other.direction), spread(other.spread),
      gravity(other.gravity), startScale(other.startScale), endScale(other.endScale),
      startColor(other.startColor), endColor(other.endColor),
      rotationSpeedMin(other.rotationSpeedMin), rotationSpeedMax(other.rotationSpeedMax),
      spriteName(other.spriteName), sortingOrder(other.sortingOrder), maxParticles(other.maxParticles) {}

// The play waits for the first Update, so settings made right after adding the component count.
void ParticleSystem::OnEnable() { m_pendingPlay = true; }

void ParticleSystem::OnDisable() {
    // Disabling only the component would otherwise leave its particles on screen, frozen.
    Clear();
    m_playing = false;
    m_pendingPlay = false;
}

void ParticleSystem::Update() {
    if (m_pendingPlay && playOnEnable) Play();
    // Dropped even when playOnEnable is off, so turning that on later has no effect until the next
    // enable.
    m_pendingPlay = false;
    const float dt = Time::deltaTime();
    // A pending burst has already been emitted above, so it shows while time is frozen but does
    // not move.
    if (dt <= 0) return;
    Simulate(dt);
    if (m_playing && mode == Mode::Trail) EmitTrail(dt);
    if (m_playing && mode == Mode::Burst && m_particles.empty()) m_playing = false;
}

void ParticleSystem::Play() {
    m_pendingPlay = false;
    m_playing = true;
    // Starting afresh here keeps movement made while stopped from being paid out as trail
    // particles.
    m_lastPosition = EmitterPosition();
    m_timeCarry = 0;
    m_distanceCarry = 0;
    if (mode == Mode::Burst) Emit(burstCount);
}

void ParticleSystem::Stop() {
    m_pendingPlay = false;
    m_playing = false;
}

void ParticleSystem::Emit(int n) {
    const Vector2 at = EmitterPosition();
    for (int i = 0; i < n; ++i) EmitAt(at);
}

void ParticleSystem::Clear() {
    for (const Particle& p : m_particles) m_pool.Release(p.slot);
    m_particles.clear();
}

Vector2 ParticleSystem::EmitterPosition() const { return transform()->position().xy(); }

void ParticleSystem::EmitAt(Vector2 position) {
    if (particleCount() >= maxParticles) return;
    const int slot = m_pool.Acquire(gameObject(), maxParticles);
    if (slot < 0) return;
    Particle p;
    p.slot = slot;
    p.position = position;
    // The random draws run in a fixed order: lifetime, speed, angle, rotation speed. Reordering
    // them changes what a seed replays. The lower bound keeps the division by lifetime in Draw
    // valid.
    p.lifetime = std::max(Random::Range(lifetimeMin, lifetimeMax), 1e-4f);
    const float speed = Random::Range(speedMin, speedMax);
    // With direction 90, an unrotated object and spread 60, angles fall between 60 and 120
    // degrees.
    const float angle = (direction + transform()->rotation() + Random::Range(-spread / 2, spread / 2)) * Mathf::Deg2Rad;
    p.velocity = Vector2{std::cos(angle), std::sin(angle)} * speed;
    p.rotationSpeed = Random::Range(rotationSpeedMin, rotationSpeedMax);
    m_particles.push_back(p);
    // Drawn at once, so a reused slot does not show its previous particle's place and colour.
    Draw(p, transform()->worldToLocal(), transform()->rotation());
}

void ParticleSystem::EmitTrail(float dt) {
    const Vector2 now = EmitterPosition();
    // Fractions carry over between frames: 25 per second at 0.02 s adds 0.5, giving one particle
    // every second frame.
    m_timeCarry += ratePerSecond * dt;
    m_distanceCarry += ratePerDistance * Vector2::Distance(m_lastPosition, now);
    const int byTime = static_cast<int>(m_timeCarry);
    // Three particles owed for a move from x 0 to x 3 land at 1, 2 and 3; the starting point is
    // left out because the previous step ended there.
    const int byDistance = static_cast<int>(m_distanceCarry);
    m_timeCarry -= static_cast<float>(byTime);
    m_distanceCarry -= static_cast<float>(byDistance);
    for (int i = 0; i < byTime; ++i) EmitAt(now);
    // Spread the distance-driven ones along the path moved this frame, so fast motion leaves
    // an even line rather than clumps.
    for (int i = 1; i <= byDistance; ++i)
        EmitAt(Vector2::Lerp(m_lastPosition, now, static_cast<float>(i) / static_cast<float>(byDistance)));
    // Updated last, since the interpolation above needs the old position.
    m_lastPosition = now;
}

void ParticleSystem::Simulate(float dt) {
    const Affine2D toLocal = transform()->worldToLocal();
    const float rotation = transform()->rotation();
    // Survivors are packed towards the front in their existing order. kept never passes i, so no
    // unread particle is overwritten.
    size_t kept = 0;
    for (size_t i = 0; i < m_particles.size(); ++i) {
        Particle p = m_particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            m_pool.Release(p.slot);
            continue;
        }
        // Velocity changes before position: from rest, gravity of -10 over 0.1 s gives a speed of
        // -1 and a move of -0.1.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.rotationSpeed * dt;
        m_particles[kept++] = p;
        Draw(p, toLocal, rotation);
    }
    m_particles.resize(kept);
}

void ParticleSystem::Draw(const Particle& p, const Affine2D& toLocal, float emitterRotation) const {
    SpriteRenderer* r = m_pool.Renderer(p.slot);
    // A particle whose object is gone still ages and expires, just undrawn.
    if (!r) return;
    const float t = Mathf::Clamp01(p.age / p.lifetime);
    if (r->spriteName() != spriteName) r->SetSpriteName(spriteName);
    r->sortingOrder = sortingOrder;
    r->color = Color::Lerp(startColor, endColor, t);
    Transform& tr = r->gameObject()->transform();
    const Vector3 local = toLocal.Apply({p.position.x, p.position.y, 0});
    tr.localPosition = {local.x, local.y, 0};
    // The parent's rotation is added back by the hierarchy: a world angle of 30 under an emitter
    // at 90 is stored as -60.
    tr.localRotation = p.rotation - emitterRotation;
    const float s = Mathf::Lerp(startScale, endScale, t);
    tr.localScale = {s, s, 1};
}
