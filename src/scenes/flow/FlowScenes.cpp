/*
 * Registers and builds the launch splash and the loading screen shown between scenes. Each builder
 * lays out the pictures and then puts a controller on an object of its own; what happens over time
 * is left to that controller and, on the loading screen, to LoadingScreenMotion. The builders keep
 * no state, so a scene's objects are made anew on each call.
 */
#include "scenes/flow/FlowScenes.h"

#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/flow/LoadingController.h"
#include "scenes/flow/LoadingSceneController.h"
#include "scenes/flow/LoadingScreenMotion.h"
#include "scenes/flow/ScreenStage.h"
#include "scenes/popups/PopupParts.h"
#include "scenes/promo/PromotionClient.h"

namespace {
constexpr Vector2 kLogoSize{380, 300};
constexpr Vector2 kSpinnerSpot{0, -160};
constexpr float kSpinnerSize = 90;
// Two banks hanging from the top, wider than the screen so their ends never show as they drift.
constexpr Vector2 kCloudSize{620, 465};
// Offsets from the middle of the top edge, where CloudBank anchors both banks; the front one hangs
// 80 lower and is shifted to the other side.
constexpr Vector2 kCloudBack{-40, -170}, kCloudFront{40, -250};
constexpr int kLoadingOrder = 50;
GameObject* CloudBank(const char* name, Transform* at, Vector2 spot, bool mirrored) {
    RectTransform* rect = PopupParts::Rect(name, at, spot, kCloudSize, {0.5f, 1});
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetSpriteName("map_cloud_top");
    // Decoration only: the clouds must not catch taps.
    image->raycastTarget = false;
    // The flip lets one sprite serve both banks. It lives in the scale, so code that sets this
    // object's scale has to keep the minus sign on x.
    if (mirrored) rect->transform()->localScale = {-1, 1, 1};
    return rect->gameObject();
}
}  // namespace

// Only the builders are handed over here, under the name and build index that each controller
// declares.
void FlowScenes::Register(SceneManager& scenes) {
    scenes.Register(LoadingController::kSceneName, LoadingController::kBuildIndex, [] { BuildLaunch(); });
    scenes.Register(LoadingSceneController::kSceneName, LoadingSceneController::kBuildIndex, [] { BuildTransition(); });
}

void FlowScenes::BuildLaunch() {
    Canvas* canvas = ScreenStage::Build("loading_bg");
    PopupParts::Picture("SplashLogo", canvas->transform(), "splash_logo", {0, 40}, kLogoSize);
    GameObject::Create("LoadingController")->AddComponent<LoadingController>();
    // The promotion client asks its server while the splash plays, and stays for the run.
    PromotionClient::Ensure();
}

void FlowScenes::BuildTransition() {
    // The camera, canvas and cover are added one by one here, unlike in BuildLaunch, which gives
    // the canvas its own name and the sorting order kLoadingOrder.
    ScreenStage::AddCamera();
    Canvas* screen = ScreenStage::AddCanvas("LoadingCanvas", kLoadingOrder);
    Transform* at = screen->transform();
    ScreenStage::AddCover("LoadingBackground", at, "loading_bg");
    auto* motion = screen->gameObject()->AddComponent<LoadingScreenMotion>();
    // The motion component gets the objects it moves through these fields, so a bank or spinner
    // that is replaced must be assigned here again.
    motion->cloudLeft = CloudBank("CloudBack", at, kCloudBack, false);
    motion->cloudRight = CloudBank("CloudFront", at, kCloudFront, true);
    motion->spinner = PopupParts::Picture("Spinner", at, "loading_spinner", kSpinnerSpot, {kSpinnerSize, kSpinnerSize})
                          ->gameObject();
    // Placed relative to the spinner, 80 below its spot at y = -240, so the text follows when
    // kSpinnerSpot changes.
    PopupParts::BoldLabel("LoadingText", at, "Loading...", kSpinnerSpot + Vector2{0, -80}, {300, 40}, 30);
    auto* controller = GameObject::Create("LoadingSceneController")->AddComponent<LoadingSceneController>();
    // The controller sits on a separate object and reaches the screen through this reference.
    controller->loadingCanvas = screen->gameObject();
}
