#include "scenes/flow/LoadingController.h"

#include "platform/scene/SceneManager.h"

void LoadingController::Start() {
    StartRoutine(LoadLevelByFade(), "LoadLevelByFade");
    StartRoutine(PreloadHome(), "PreloadHome");
}

Routine LoadingController::LoadLevelByFade() {
    co_await Wait(SPLASH_TIME);
    SceneManager::Current().LoadScene("HomeScene");
}

Routine LoadingController::PreloadHome() {
    // Not before the first frame: the splash's own first picture comes first.
    co_await NextFrame{};
    SceneManager::Current().Preload("HomeScene");
}
