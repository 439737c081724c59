/*
 * Turns load requests into scene switches at the end of a frame. A request looks up its entry,
 * gathers the asset work and the scene's own work into one future and joins the pending list.
 * EndOfFrame keeps the newest request and, once its frame count and its work allow, Switch empties
 * the world, applies the prepared result and runs the builder. Pending requests hold pointers into
 * m_scenes, so new scenes must not be registered while a load is pending.
 */
#include "platform/scene/SceneManager.h"

#include <chrono>

#include "platform/core/Log.h"
#include "platform/core/WorkerThreads.h"
#include "platform/core/World.h"

namespace {
SceneManager* g_current = nullptr;
}

// Managers nest: each remembers the one that was current and its destructor puts that one back, so
// they must be destroyed in reverse order of creation. Current() needs a living manager.
SceneManager::SceneManager() : m_previous(g_current) { g_current = this; }
SceneManager::~SceneManager() { g_current = m_previous; }
SceneManager& SceneManager::Current() { return *g_current; }

void SceneManager::Register(const std::string& name, int buildIndex, Builder builder) {
    for (auto& e : m_scenes)
        if (e.name == name) {
            // Replacing in place keeps the entry's address, which a pending request may hold, and
            // also its preparer.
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

void SceneManager::Preload(const std::string& name) {
    // The returned Work is dropped, since calling m_assetWork is what starts the loading; a later
    // load asks for its own Work.
    if (m_assetWork && FindEntry(name)) m_assetWork(name, true);
}

SceneManager::Work SceneManager::WorkFor(const Entry& entry, bool ahead) const {
    Work assets = m_assetWork ? m_assetWork(entry.name, ahead) : Work{};
    Work own = entry.preparer ? entry.preparer() : Work{};
    // With one of the two missing, the other passes through unwrapped. With both missing the
    // result is empty, and StartWork answers that with an invalid future.
    if (!assets || !own) return assets ? assets : own;
    // The two works run one after the other on whichever thread runs the future. Their commits are
    // only collected there, and run later from Switch, assets first.
    return [assets = std::move(assets), own = std::move(own)]() -> Commit {
        Commit first = assets(), second = own();
        return [first = std::move(first), second = std::move(second)] {
            if (first) first();
            if (second) second();
        };
    };
}

std::shared_future<SceneManager::Prepared> SceneManager::StartWork(Work work, bool onWorker) {
    if (!work) return {};
    auto run = [work = std::move(work)] {
        Prepared prepared;
        // Log lines of this thread go into the local result while the work runs. The capture must
        // end before the return, or the log would keep a pointer to a local that is gone.
        Log::CaptureThisThread(&prepared.lines);
        prepared.commit = work();
        Log::CaptureThisThread(nullptr);
        return prepared;
    };
    const bool threads = onWorker && WorkerThreads::available();
    // A deferred run starts in the thread that first waits for the future or gets its result. If
    // the request is dropped before that, the work does not run at all.
    return std::async(threads ? std::launch::async : std::launch::deferred, std::move(run)).share();
}

bool SceneManager::Ready(const Pending& p) {
    if (p.framesLeft > 0) return false;
    // A deferred run (no worker threads) is done when the switch asks for it.
    return !StillRuns(p.work);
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
    // Nothing is handed to a worker here: the work runs inside Switch, when it asks for the
    // result.
    Queue(e, 0, nullptr, StartWork(WorkFor(*e, false), false));
}

void SceneManager::LoadScene(int buildIndex) {
    const Entry* e = FindEntry(buildIndex);
    if (!e) {
        Log::Error("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    Queue(e, 0, nullptr, StartWork(WorkFor(*e, false), false));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    const Entry* e = FindEntry(name);
    if (!e) {
        Log::Error("scene not registered: " + name);
        return op;
    }
    // The count of 1 makes the first EndOfFrame only count down; the second is the earliest that
    // can switch.
    Queue(e, 1, op, StartWork(WorkFor(*e, true), true));
    return op;
}

void SceneManager::Queue(const Entry* entry, int frames, std::shared_ptr<AsyncOperation> op,
                         std::shared_future<Prepared> work) {
    m_pending.push_back({entry, frames, std::move(op), std::move(work)});
    // Between frames no EndOfFrame is about to follow, so an immediate load switches here, before
    // LoadScene returns. A background load still waits for the frames to pass.
    if (!m_inFrame && frames == 0) EndOfFrame();
}

void SceneManager::EndOfFrame() {
    DropFinishedWork();
    if (m_pending.empty()) return;
    // The last request wins, as when a player taps twice, and waits for its own work however
    // long it runs; the older ones are dropped, their workers left to finish on their own.
    for (size_t i = 0; i + 1 < m_pending.size(); ++i) Park(m_pending[i].work);
    m_pending.erase(m_pending.begin(), m_pending.end() - 1);
    Pending& last = m_pending.back();
    if (last.framesLeft > 0) {
        --last.framesLeft;
        return;
    }
    // Waiting here makes the frame of the switch independent of the worker's speed. An invalid
    // future must not be waited on, hence the check.
    if (m_waitForWork && last.work.valid()) last.work.wait();
    if (!Ready(last)) return;
    // The request is moved out and the list cleared before the switch, because a commit or builder
    // may itself call LoadScene. Its push could otherwise invalidate last, and a later clear would
    // lose the new request.
    const Pending chosen = std::move(last);
    m_pending.clear();
    if (chosen.op) chosen.op->progress = 0.9f;
    Switch(*chosen.entry, chosen.work);
    if (chosen.op) {
        chosen.op->progress = 1;
        chosen.op->isDone = true;
    }
}

bool SceneManager::StillRuns(const std::shared_future<Prepared>& work) {
    // A wait of zero seconds only polls. A deferred future reports deferred rather than timeout,
    // so it counts as not running, as does an invalid one.
    return work.valid() && work.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

void SceneManager::Park(const std::shared_future<Prepared>& work) {
    // Letting go of the last copy of a running worker's future would wait for the worker.
    if (StillRuns(work)) m_parked.push_back(work);
}

void SceneManager::DropFinishedWork() {
    std::vector<std::shared_future<Prepared>> running;
    for (auto& work : m_parked)
        if (StillRuns(work)) running.push_back(std::move(work));
    m_parked = std::move(running);
}

void SceneManager::Switch(const Entry& entry, const std::shared_future<Prepared>& work) {
    // The old objects go first, and the active index and name are set before the commit and the
    // builder, so both already see the new scene as active. The commit comes before the builder,
    // which may rely on what it applied.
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
