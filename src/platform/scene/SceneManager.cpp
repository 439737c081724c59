#include "platform/scene/SceneManager.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {
SceneManager* g_current = nullptr;
}

SceneManager::SceneManager() : m_previous(g_current) { g_current = this; }
SceneManager::~SceneManager() { g_current = m_previous; }
SceneManager& SceneManager::Current() { return *g_current; }

void SceneManager::Register(const std::string& name, int buildIndex, Builder builder) {
    for (auto& e : m_scenes)
        if (e.name == name) {
            e.buildIndex = buildIndex;
            e.builder = std::move(builder);
            return;
        }
    m_scenes.push_back({name, buildIndex, std::move(builder)});
}

const SceneManager::Entry* SceneManager::FindEntry(const std::string& name) const {
    for (const auto& e : m_scenes) if (e.name == name) return &e;
    return nullptr;
}

const SceneManager::Entry* SceneManager::FindEntry(int index) const {
    for (const auto& e : m_scenes) if (e.buildIndex == index) return &e;
    return nullptr;
}

bool SceneManager::HasScene(const std::string& name) const { return FindEntry(name) != nullptr; }

void SceneManager::LoadScene(const std::string& name) {
    const Entry* e = FindEntry(name);
    if (!e) {
        Log::Error("scene not registered: " + name);
        return;
    }
    Queue(e, 0, nullptr);
}

void SceneManager::LoadScene(int buildIndex) {
    const Entry* e = FindEntry(buildIndex);
    if (!e) {
        Log::Error("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    Queue(e, 0, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    const Entry* e = FindEntry(name);
    if (!e) {
        Log::Error("scene not registered: " + name);
        return op;
    }
    Queue(e, 1, op);
    return op;
}

void SceneManager::Queue(const Entry* entry, int frames, std::shared_ptr<AsyncOperation> op) {
    m_pending.push_back({entry, frames, std::move(op)});
    if (!m_inFrame && frames == 0) EndOfFrame();
}

void SceneManager::EndOfFrame() {
    // The last request of the frame wins, as when a player taps twice.
    const Pending* due = nullptr;
    for (auto& p : m_pending) {
        if (p.framesLeft > 0) {
            --p.framesLeft;
            if (p.op) p.op->progress = 0.9f;
            continue;
        }
        due = &p;
    }
    if (!due) return;
    Pending chosen = *due;
    std::vector<Pending> rest;
    for (auto& p : m_pending) if (&p != due && p.framesLeft > 0) rest.push_back(p);
    m_pending = std::move(rest);
    Switch(*chosen.entry);
    if (chosen.op) {
        chosen.op->progress = 1;
        chosen.op->isDone = true;
    }
}

void SceneManager::Switch(const Entry& entry) {
    World::Current().ClearScene();
    m_activeIndex = entry.buildIndex;
    m_activeName = entry.name;
    Log::Info("scene loaded: " + entry.name);
    entry.builder();
}
