#include "scenes/flow/FlowScenes.h"

#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/flow/LoadingController.h"
#include "scenes/flow/LoadingSceneController.h"
#include "scenes/flow/LoadingScreenMotion.h"
#include "scenes/flow/ScreenStage.h"
#include "scenes/popups/PopupParts.h"

namespace {
constexpr Vector2 kLogoSize{380, 300};
constexpr Vector2 kSpinnerSpot{0, -160};
constexpr float kSpinnerSize = 90;
constexpr Vector2 kCloudSize{480, 640};
constexpr float kCloudOut = 330;  // the banks' centres off the sides, their inner edges on screen
constexpr int kLoadingOrder = 50;
}  // namespace

void FlowScenes::Register(SceneManager& scenes) {
    scenes.Register(LoadingController::kSceneName, LoadingController::kBuildIndex, [] { BuildLaunch(); });
    scenes.Register(LoadingSceneController::kSceneName, LoadingSceneController::kBuildIndex, [] { BuildTransition(); });
}

void FlowScenes::BuildLaunch() {
    Canvas* canvas = ScreenStage::Build("loading_bg");
    PopupParts::Picture("SplashLogo", canvas->transform(), "splash_logo", {0, 40}, kLogoSize);
    GameObject::Create("LoadingController")->AddComponent<LoadingController>();
}

void FlowScenes::BuildTransition() {
    ScreenStage::AddCamera();
    Canvas* screen = ScreenStage::AddCanvas("LoadingCanvas", kLoadingOrder);
    Transform* at = screen->transform();
    ScreenStage::AddCover("LoadingBackground", at, "loading_bg");
    auto* motion = screen->gameObject()->AddComponent<LoadingScreenMotion>();
    motion->cloudLeft = PopupParts::Picture("CloudLeft", at, "map_cloud_cover", {-kCloudOut, 0}, kCloudSize)->gameObject();
    motion->cloudRight = PopupParts::Picture("CloudRight", at, "map_cloud_cover", {kCloudOut, 0}, kCloudSize)->gameObject();
    motion->spinner = PopupParts::Picture("Spinner", at, "loading_spinner", kSpinnerSpot, {kSpinnerSize, kSpinnerSize})
                          ->gameObject();
    PopupParts::BoldLabel("LoadingText", at, "Loading...", kSpinnerSpot + Vector2{0, -80}, {300, 40}, 30);
    auto* controller = GameObject::Create("LoadingSceneController")->AddComponent<LoadingSceneController>();
    controller->loadingCanvas = screen->gameObject();
}
