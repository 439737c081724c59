#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

struct AsyncOperation;

/// The transition scene's controller: shows the loading screen (or not) and loads the scene of
/// the last request in the background; the engine switches to it once it is ready. The request
/// is kept in statics because the scene that asks is gone before this one starts.
class LoadingSceneController : public Behaviour<LoadingSceneController> {
public:
    static constexpr const char* kSceneName = "TransitionScene";
    static constexpr int kBuildIndex = 4;

    /// The scene the transition scene loads; a cold start loads the home scene.
    static inline std::string NextSceneName = "HomeScene";
    /// Whether the loading screen is shown while loading.
    static inline bool NeedGraphic = true;

    /// The loading screen of the transition scene.
    ObjectRef loadingCanvas;

    /// Keeps the request and loads the transition scene at once (at the end of the frame when
    /// called inside one); a second request before that overwrites the first.
    static void AsyncLoadScene(const std::string& name, bool needGraph);
    /// Back to the values of a cold start (a new run, tests).
    static void ResetStatics();

    /// Shows or hides the loading screen and starts the background load.
    void Start() override;
    void Update() override;
    /// The background load in progress; null before Start.
    std::shared_ptr<AsyncOperation> operation() const { return m_operation; }

private:
    std::shared_ptr<AsyncOperation> m_operation;
};
