#pragma once
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"

/// The progress of a background scene load; isDone turns true in the frame the new scene is in.
/// progress is 0 while the scene's data loads on a worker, 0.9 once it is ready to switch, 1 when done.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
};

/// Scenes registered by name and build index. A scene is a builder that creates its objects.
/// Loading replaces every object except those kept with DontDestroyOnLoad.
class SceneManager {
public:
    using Builder = std::function<void()>;
    /// What a scene's background load hands back to the main thread, run just before its builder.
    using Commit = std::function<void()>;
    /// The part of a load that may run on a worker thread: it reads files and parses, touches no
    /// object, routine or static of the game, and returns what applies its result.
    using Work = std::function<Commit()>;
    /// Called on the main thread when the scene is about to load: the work of this load (empty
    /// when there is nothing to load ahead).
    using Preparer = std::function<Work()>;
    /// What every load brings ahead of its scene, whatever the scene (the pictures it draws):
    /// called on the main thread when a load or a preload of that scene is asked for, it starts
    /// its work at once; the Work it returns waits for that work and applies it. `ahead` is
    /// false for a load that switches at once (LoadScene), which has no time to spare for what
    /// the scene may not need.
    using AssetWork = std::function<Work(const std::string& scene, bool ahead)>;

    SceneManager();
    ~SceneManager();
    static SceneManager& Current();

    /// Registers a scene under a name and a build index (replacing one of the same name).
    void Register(const std::string& name, int buildIndex, Builder builder);
    /// Gives a registered scene the work its loads do ahead of the builder: on a worker during
    /// LoadSceneAsync (the scene switches at the end of the first frame after it is finished), on
    /// the main thread for LoadScene and where there are no worker threads. The worker's log
    /// lines are written when its result is applied.
    void SetPreparer(const std::string& name, Preparer preparer);
    /// Gives every scene's loads the asset work (before the scene's own preparer's).
    void SetAssetWork(AssetWork work) { m_assetWork = std::move(work); }
    /// Starts the asset work of that scene now, for a load asked for later (a scene that knows
    /// which comes next), which then finds it under way or done.
    void Preload(const std::string& name);
    /// Loads the scene at the end of the current frame (at once when called between frames).
    /// Unknown names log an error and change nothing.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    /// Loads the scene in the background: the switch happens at the end of the next frame, or
    /// later while the scene's work still runs on its worker.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    /// The build index of the loaded scene (-1 before the first load).
    int activeSceneIndex() const { return m_activeIndex; }
    const std::string& activeSceneName() const { return m_activeName; }
    bool HasScene(const std::string& name) const;

    /// Makes a background load wait for its work in the first frame it could switch, as on a
    /// machine that does the work at once: for runs that step frames faster than real time
    /// (tests), whose frame counts would otherwise follow the speed of the decoding threads.
    void SetWaitForWork(bool wait) { m_waitForWork = wait; }
    /// Runs due loads (called by the engine at the end of each frame).
    void EndOfFrame();
    /// True between the engine's frame start and EndOfFrame.
    void SetInFrame(bool inFrame) { m_inFrame = inFrame; }

private:
    struct Entry {
        std::string name;
        int buildIndex;
        Builder builder;
        Preparer preparer;
    };
    /// A worker's result: what to apply, and the lines it logged meanwhile.
    struct Prepared {
        Commit commit;
        std::vector<Log::Line> lines;
    };
    struct Pending {
        const Entry* entry = nullptr;
        int framesLeft = 0;
        std::shared_ptr<AsyncOperation> op;
        std::shared_future<Prepared> work;  // invalid when nothing runs ahead
    };
    std::vector<Entry> m_scenes;
    AssetWork m_assetWork;
    std::vector<Pending> m_pending;
    std::vector<std::shared_future<Prepared>> m_parked;  // work of dropped requests, still running
    int m_activeIndex = -1;
    std::string m_activeName;
    bool m_inFrame = false;
    bool m_waitForWork = false;
    SceneManager* m_previous = nullptr;

    const Entry* FindEntry(const std::string& name) const;
    const Entry* FindEntry(int index) const;
    void Queue(const Entry* entry, int frames, std::shared_ptr<AsyncOperation> op, std::shared_future<Prepared> work = {});
    void Switch(const Entry& entry, const std::shared_future<Prepared>& work);
    static bool Ready(const Pending& p);
    static bool StillRuns(const std::shared_future<Prepared>& work);
    void Park(const std::shared_future<Prepared>& work);
    void DropFinishedWork();
    static std::shared_future<Prepared> StartWork(Work work, bool onWorker);
    Work WorkFor(const Entry& entry, bool ahead) const;
};
