#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/Scheduler.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneManager.h"

/// The engine without a window: world, routines, scenes and physics, advanced one logic frame
/// (exactly 1/60 s) per call. The app loop adds the window, rendering and audio around it;
/// tests drive it directly.
class Engine {
public:
    explicit Engine(uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    /// One frame: input, Update of every component, due routines, physics, destruction at end of
    /// frame, pending scene loads.
    void Frame();
    /// Runs n frames.
    void RunFrames(int n);
    /// Runs frames until the condition holds or maxFrames have passed; true when it held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);

    World& world() { return *m_world; }
    Scheduler& scheduler() { return *m_scheduler; }
    SceneManager& scenes() { return *m_scenes; }
    PhysicsWorld& physics() { return *m_physics; }

private:
    // Order matters: the world is torn down first, while routines and physics still exist.
    std::unique_ptr<SceneManager> m_scenes;
    std::unique_ptr<PhysicsWorld> m_physics;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<World> m_world;
    Engine* m_previous = nullptr;
};
