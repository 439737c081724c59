#pragma once
#include <memory>

#include "platform/core/Vector2.h"

class b2World;

/// The Box2D world of the engine, stepped once per frame after the routines. Rigidbody2D and
/// the colliders create their bodies in it; dynamic bodies write their pose back to their objects.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current();
    static bool HasCurrent();

    /// Pushes scene poses of kinematic and static bodies, steps dt seconds (nothing at dt 0),
    /// then writes the dynamic bodies' poses back to their objects.
    void Step(float dt);
    /// Moves each body whose object was moved (by game code or a parent) since the last sync to
    /// the object's pose, and refits colliders whose object's world scale changed. Step and the
    /// Physics2D queries call it, so a query sees this frame's moves.
    void SyncTransforms();
    /// Number of Box2D bodies in the world.
    int bodyCount() const;
    /// World units per second squared (default 0, -9.81).
    Vector2 gravity() const;
    void SetGravity(Vector2 g);
    /// The Box2D world, for what the engine does not wrap.
    b2World& box2d() { return *m_world; }

private:
    std::unique_ptr<b2World> m_world;
    PhysicsWorld* m_previous = nullptr;

    void WriteBackPoses();
};
