#include "scenes/flow/LoadingController.h"

#include "platform/scene/SceneManager.h"

void LoadingController::Start() { StartRoutine(LoadLevelByFade(), "LoadLevelByFade"); }

Routine LoadingController::LoadLevelByFade() {
    co_await Wait(SPLASH_TIME);
    SceneManager::Current().LoadScene("HomeScene");
}
