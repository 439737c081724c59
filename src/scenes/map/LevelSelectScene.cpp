#include "scenes/map/LevelSelectScene.h"

#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "scenes/map/LevelSelectController.h"

void LevelSelectScene::Register(SceneManager& scenes) {
    scenes.Register(kName, kBuildIndex, [] { Build(); });
    LevelSelectController::InstallPlayServices();
}

void LevelSelectScene::Build() {
    GameObject::Create("LevelSelectController")->AddComponent<LevelSelectController>();
}
