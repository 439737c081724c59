#include "platform/scene/SceneManager.h"

#include <chrono>

#include "platform/core/Log.h"
#include "platform/core/WorkerThreads.h"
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
    m_scenes.push_back({name, buildIndex, std::move(builder), {}});
}

void SceneManager::SetPreparer(const std::string& name, Preparer preparer) {
    for (auto& e : m_scenes)
        if (e.name == name) e.preparer = std::move(preparer);
}

std::shared_future<SceneManager::Prepared> SceneManager::StartWork(Work work, bool onWorker) {
    if (!work) return {};
    auto run = [work = std::move(work)] {
        Prepared prepared;
        Log::CaptureThisThread(&prepared.lines);
        prepared.commit = work();
        Log::CaptureThisThread(nullptr);
        return prepared;
    };
    const bool threads = onWorker && WorkerThreads::available();
    return std::async(threads ? std::launch::async : std::launch::deferred, std::move(run)).share();
}

bool SceneManager::Ready(const Pending& p) {
    if (p.framesLeft > 0) return false;
    if (!p.work.valid()) return true;
    // A deferred run (no worker threads) is done when the switch asks for it.
    return p.work.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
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
    Queue(e, 0, nullptr, StartWork(e->preparer ? e->preparer() : Work{}, false));
}

void SceneManager::LoadScene(int buildIndex) {
    const Entry* e = FindEntry(buildIndex);
    if (!e) {
        Log::Error("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    Queue(e, 0, nullptr, StartWork(e->preparer ? e->preparer() : Work{}, false));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    const Entry* e = FindEntry(name);
    if (!e) {
        Log::Error("scene not registered: " + name);
        return op;
    }
    Queue(e, 1, op, StartWork(e->preparer ? e->preparer() : Work{}, true));
    return op;
}

void SceneManager::Queue(const Entry* entry, int frames, std::shared_ptr<AsyncOperation> op,
                         std::shared_future<Prepared> work) {
    m_pending.push_back({entry, frames, std::move(op), std::move(work)});
    if (!m_inFrame && frames == 0) EndOfFrame();
}

void SceneManager::EndOfFrame() {
    // The last request of the frame that is ready wins, as when a player taps twice; a load
    // whose work still runs waits for it.
    const Pending* due = nullptr;
    for (auto& p : m_pending) {
        if (p.framesLeft > 0) {
            --p.framesLeft;
            continue;
        }
        if (!Ready(p)) continue;
        if (p.op) p.op->progress = 0.9f;
        due = &p;
    }
    if (!due) return;
    Pending chosen = *due;
    std::vector<Pending> rest;
    for (auto& p : m_pending)
        if (&p != due && p.framesLeft > 0) rest.push_back(p);
    m_pending = std::move(rest);
    Switch(*chosen.entry, chosen.work);
    if (chosen.op) {
        chosen.op->progress = 1;
        chosen.op->isDone = true;
    }
}

void SceneManager::Switch(const Entry& entry, const std::shared_future<Prepared>& work) {
    World::Current().ClearScene();
    m_activeIndex = entry.buildIndex;
    m_activeName = entry.name;
    Log::Info("scene loaded: " + entry.name);
    if (work.valid()) {
        const Prepared& prepared = work.get();
        Log::Replay(prepared.lines);
        if (prepared.commit) prepared.commit();
    }
    entry.builder();
}
