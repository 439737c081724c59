#include "scenes/map/LevelSelectScene.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "scenes/audio/AudioClipManager.h"
#include "scenes/map/LevelSelectController.h"
#include "scenes/map/MapCanvasBuilder.h"
#include "scenes/map/MapSceneUi.h"

namespace {
constexpr float kCameraSize = 5;  // 10 world units of height, as the drag's scale assumes
}

void LevelSelectScene::Register(SceneManager& scenes) {
    scenes.Register(kName, kBuildIndex, [] { Build(); });
    LevelSelectController::InstallPlayServices();
}

LevelSelectController* LevelSelectScene::Build() {
    AudioClipManager::Ensure();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = kCameraSize;
    cameraObject->transform().localPosition = {0, 0, -10};
    // Made switched off, so that its Start finds the scene's references all in place.
    cameraObject->SetActive(false);
    auto* map = cameraObject->AddComponent<LevelSelectController>();
    MapCanvasBuilder::Build(*map);
    MapSceneUi::Build(*map);
    cameraObject->SetActive(true);
    return map;
}
