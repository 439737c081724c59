#pragma once
#include <string>
#include <vector>

#include "platform/anim/Particle.h"
#include "platform/anim/ParticlePool.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"

/// Simple CPU particles drawn by pooled child objects with a SpriteRenderer each. Particles
/// live in world space (a trail stays behind its moving emitter), advance by Time::deltaTime()
/// (a time scale of 0 freezes them) and draw their randomness from the game's Random, so a seed
/// replays them exactly. Settings are read at each emission, so they may be set after adding.
class ParticleSystem : public Behaviour<ParticleSystem> {
public:
    enum class Mode {
        Burst,  // burstCount particles at each Play (and on enabling with playOnEnable)
        Trail,  // a stream while playing, per second and per distance moved
    };
    Mode mode = Mode::Burst;
    /// Plays at the first Update after the object or component is enabled.
    bool playOnEnable = true;
    int burstCount = 10;
    /// Trail particles per second of play.
    float ratePerSecond = 0;
    /// Trail particles per world unit the object moves.
    float ratePerDistance = 0;
    float lifetimeMin = 0.5f, lifetimeMax = 1;
    /// World units per second.
    float speedMin = 1, speedMax = 2;
    /// Degrees counter-clockwise from +x, turned with the object's rotation.
    float direction = 90;
    /// Width in degrees of the cone of directions around `direction` (360 = every way).
    float spread = 360;
    /// World units per second squared.
    Vector2 gravity{0, 0};
    /// Over each particle's life, relative to the object's own scale.
    float startScale = 1, endScale = 1;
    /// Tint over each particle's life.
    Color startColor = Color::White(), endColor = Color::White();
    /// Degrees per second, a random pick in the range for each particle.
    float rotationSpeedMin = 0, rotationSpeedMax = 0;
    std::string spriteName;
    int sortingOrder = 0;
    /// Live particles at most; emissions beyond are dropped.
    int maxParticles = 50;

    ParticleSystem() = default;
    /// Copies the settings only (Instantiate); the copy adopts the copied slot objects.
    ParticleSystem(const ParticleSystem& other);

    /// With playOnEnable, plays at the next Update (after the settings made meanwhile).
    void OnEnable() override;
    /// Removes the live particles and stops.
    void OnDisable() override;
    /// Ages, moves and draws the particles, then emits the trail's share of this frame.
    void Update() override;

    /// Starts playing: a burst emits burstCount at once; a trail starts its stream from here.
    void Play();
    /// Stops emitting; live particles run out their lives.
    void Stop();
    /// Emits n particles at the object's position now, playing or not.
    void Emit(int n);
    /// Removes every live particle at once.
    void Clear();
    /// A burst plays until its last particle dies; a trail until Stop.
    bool isPlaying() const { return m_playing; }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& particles() const { return m_particles; }
    /// Slot objects made so far (they are reused).
    int pooledObjectCount() const { return m_pool.size(); }

private:
    ParticlePool m_pool;
    std::vector<Particle> m_particles;
    Vector2 m_lastPosition;
    float m_timeCarry = 0;
    float m_distanceCarry = 0;
    bool m_playing = false;
    bool m_pendingPlay = false;

    Vector2 EmitterPosition() const;
    void EmitAt(Vector2 position);
    void EmitTrail(float dt);
    void Simulate(float dt);
    void Draw(const Particle& p, const Affine2D& toLocal, float emitterRotation) const;
};
