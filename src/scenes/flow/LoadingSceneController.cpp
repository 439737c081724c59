#include "scenes/flow/LoadingSceneController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"

namespace {
constexpr const char* kColdStartScene = "HomeScene";
}

void LoadingSceneController::AsyncLoadScene(const std::string& name, bool needGraph) {
    NextSceneName = name;
    NeedGraphic = needGraph;
    // The target's pictures decode while the loading screen comes up and stands.
    SceneManager::Current().Preload(name);
    SceneManager::Current().LoadScene(kSceneName);
}

void LoadingSceneController::ResetStatics() {
    NextSceneName = kColdStartScene;
    NeedGraphic = true;
}

void LoadingSceneController::Start() {
    if (GameObject* canvas = loadingCanvas.get()) canvas->SetActive(NeedGraphic);
    SceneManager& scenes = SceneManager::Current();
    if (!scenes.HasScene(NextSceneName)) {
        // A loading screen that never ends would leave the player nowhere to go.
        Log::Error("transition: no scene named '" + NextSceneName + "'; loading " + kColdStartScene);
        NextSceneName = kColdStartScene;
    }
    m_operation = scenes.LoadSceneAsync(NextSceneName);
}

void LoadingSceneController::Update() {
    // The switch itself is the engine's, in the frame the load is done; until then the
    // loading screen stands.
    if (m_operation && m_operation->isDone) m_operation.reset();
}
