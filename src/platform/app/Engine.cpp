/*
 * Runs the world, routines, scenes and physics in a fixed order, one logic frame per call. Making
 * an engine puts it in the current slot and restarts the shared time, input and random state;
 * ending it restores the previous pointer, so nested engines must end in reverse order.
 */
#include "platform/app/Engine.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/net/WebClient.h"
#include "platform/storage/Settings.h"

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(uint64_t seed)
    : m_scenes(std::make_unique<SceneManager>()),
      m_physics(std::make_unique<PhysicsWorld>()),
      m_scheduler(std::make_unique<Scheduler>()),
      m_world(std::make_unique<World>()),
      m_previous(g_current) {
    g_current = this;
    Time::Reset();
    Input::Reset();
    Random::InitState(seed);
}

Engine::~Engine() {
    m_world.reset();
    m_scheduler.reset();
    m_physics.reset();
    m_scenes.reset();
    g_current = m_previous;
}

Engine& Engine::Current() { return *g_current; }
bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::Frame() {
    Time::BeginFrame();
    m_scenes->SetInFrame(true);
    Input::BeginFrame();
    WebClient::Poll();
    m_world->UpdateAll();
    m_scheduler->Tick();
    m_physics->Step(Time::deltaTime());
    // Waits until components, routines and physics have run, and comes before the scenes'
    // end-of-frame work.
    m_world->ProcessDestroys();
    m_scenes->EndOfFrame();
    m_scenes->SetInFrame(false);
    Settings::FlushIfDirty();
}

void Engine::RunFrames(int n) {
    for (int i = 0; i < n; ++i) Frame();
}

bool Engine::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Frame();
    }
    // The last frame may have met the condition; with maxFrames at 0 this is the sole check.
    return condition();
}
