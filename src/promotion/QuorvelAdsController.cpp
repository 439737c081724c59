/*
 * Opens and closes the home scene's promotion panels and tells the scene which is up through the
 * state number it writes. The smart panel and the more-apps panel save the old state in LastState
 * and put it back on hiding, so a hide belongs after its show. The full-screen picture ends in
 * NOTHING instead, and its panel is destroyed. Start and ShowFullScreen share the static
 * isFirstTime, and whichever gets through first spends it.
 */
#include "promotion/QuorvelAdsController.h"

#include "economy/Configurations.h"
#include "gameplay/LevelProgress.h"
#include "gameplay/PlayServices.h"
#include "gameplay/ProgressStore.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RawImage.h"
#include "promotion/HouseAds.h"
#include "promotion/MoreApp.h"
#include "promotion/QuorvelLib.h"

void QuorvelAdsController::Start() {
    QuorvelLib* lib = QuorvelLib::quorvelLib;
    const bool wonLevelOne = ProgressStore::Shared().GetBool(LevelProgress::UnlockKey(2), false);
    // While the client's list is empty the flag stays unspent, so the full-screen picture can
    // still use it.
    if (wonLevelOne && lib && !lib->smartMoreApps.empty() && isFirstTime) {
        isFirstTime = false;
        ShowSmartMoreApps();
    }
}

void QuorvelAdsController::ShowSmartMoreApps() {
    // Must come before SetState, or hiding would restore MOREAPP itself.
    LastState = State();
    SetState(Configurations::MOREAPP);
    if (GameObject* panel = SmartMoreApp.get()) panel->SetActive(true);
}

void QuorvelAdsController::HideSmartMoreApps() {
    if (GameObject* panel = SmartMoreApp.get()) panel->SetActive(false);
    SetState(LastState);
    PlayServices::Call(HouseAds::PlayMusic);
}

void QuorvelAdsController::ShowFullScreen() {
    QuorvelLib* lib = QuorvelLib::quorvelLib;
    if (!isFirstTime || !lib || !lib->FullSceenImage) return;
    isFirstTime = false;
    SetState(Configurations::FULLSCREEN);
    sprite = lib->FullSceenImage;
    GameObject* panel = FullScreen.get();
    if (!panel) return;
    if (panel->transform().childCount() > 0)
        if (RawImage* image = panel->transform().GetChild(0)->gameObject()->GetComponent<RawImage>()) image->picture = sprite;
    panel->SetActive(true);
}

void QuorvelAdsController::ClickImageFull() {
    if (QuorvelLib* lib = QuorvelLib::quorvelLib) {
        lib->SendEvent("Click Fullscreen", "Advertisment", "Download");
        lib->OpenURL(lib->dataInfo.appUrl);
    }
    CloseFullScreen();
}

void QuorvelAdsController::CloseFullScreen() {
    // With the client's picture gone, the guard in ShowFullScreen refuses until another one is
    // loaded.
    if (QuorvelLib* lib = QuorvelLib::quorvelLib) lib->FullSceenImage = nullptr;
    sprite = nullptr;
    if (GameObject* panel = FullScreen.get()) GameObject::Destroy(panel);
    SetState(Configurations::NOTHING);
}

void QuorvelAdsController::MoreAppShow() {
    LastState = State();
    SetState(Configurations::MOREAPP);
    // The leading :: names the class, because plain MoreApp means the member here.
    if (::MoreApp* more = MoreApp.get()) more->ShowMoreApp();
    PlayServices::Call(HouseAds::PauseMusic);
}

void QuorvelAdsController::MoreAppHide() {
    SetState(LastState);
    if (::MoreApp* more = MoreApp.get()) more->HideMoreApp();
    PlayServices::Call(HouseAds::PlayMusic);
}

void QuorvelAdsController::ExitOK() { Application::Quit(); }
