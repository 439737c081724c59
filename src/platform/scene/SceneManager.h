#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

/// The progress of a background scene load; isDone turns true in the frame the new scene is in.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
};

/// Scenes registered by name and build index. A scene is a builder that creates its objects.
/// Loading replaces every object except those kept with DontDestroyOnLoad.
class SceneManager {
public:
    using Builder = std::function<void()>;

    SceneManager();
    ~SceneManager();
    static SceneManager& Current();

    /// Registers a scene under a name and a build index (replacing one of the same name).
    void Register(const std::string& name, int buildIndex, Builder builder);
    /// Loads the scene at the end of the current frame (at once when called between frames).
    /// Unknown names log an error and change nothing.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    /// Loads the scene in the background: the switch happens at the end of the next frame.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    /// The build index of the loaded scene (-1 before the first load).
    int activeSceneIndex() const { return m_activeIndex; }
    const std::string& activeSceneName() const { return m_activeName; }
    bool HasScene(const std::string& name) const;

    /// Runs due loads (called by the engine at the end of each frame).
    void EndOfFrame();
    /// True between the engine's frame start and EndOfFrame.
    void SetInFrame(bool inFrame) { m_inFrame = inFrame; }

private:
    struct Entry {
        std::string name;
        int buildIndex;
        Builder builder;
    };
    struct Pending {
        const Entry* entry = nullptr;
        int framesLeft = 0;
        std::shared_ptr<AsyncOperation> op;
    };
    std::vector<Entry> m_scenes;
    std::vector<Pending> m_pending;
    int m_activeIndex = -1;
    std::string m_activeName;
    bool m_inFrame = false;
    SceneManager* m_previous = nullptr;

    const Entry* FindEntry(const std::string& name) const;
    const Entry* FindEntry(int index) const;
    void Queue(const Entry* entry, int frames, std::shared_ptr<AsyncOperation> op);
    void Switch(const Entry& entry);
};
