/*
 * Turns the home's button presses into scene changes, popups and music, while `state` names what
 * is open so that the back key can close it. Awake publishes the instance; Start registers it as
 * the store's phase sink, loads the level data if this run has not done so, and reveals the
 * buttons. The promotion layer is reached through static hooks that may be empty, and scene
 * references are checked before use, so a home without a store or a panel still runs.
 */
#include "scenes/home/HomeScene.h"

#include "economy/CartController.h"
#include "economy/IStorePromotion.h"
#include "economy/StorePhase.h"
#include "gameplay/ProgressStore.h"
#include "level/GlobalData.h"
#include "platform/anim/Animator.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "scenes/audio/AudioClipManager.h"
#include "scenes/flow/LoadingSceneController.h"
#include "scenes/map/BranchPairSetup.h"

namespace {
constexpr const char* kGameScene = "GameScene";
constexpr const char* kLevelSelect = "LevelSelect";
constexpr float kFullScreenFirstTry = 0.1f;
constexpr float kFullScreenRetry = 1;
constexpr float kDataSettle = 1;
}  // namespace

void HomeScene::Awake() {
    home = this;
    // Both stay hidden until ShowPromotedButtons, first called from Start, has asked what is on
    // offer.
    Show(FreeCoinBTN, false);
    Show(moreLight, false);
}

void HomeScene::Start() {
    StorePhase::SetSink(this);
    ShowPromotedButtons();
    // DataLoaded outlives the scene, so a later home in the same run is ready at once and skips
    // the routine.
    if (GlobalData::DataLoaded) LoadDataFinished = true;
    else StartRoutine(LoadData(), "LoadData");
    currentLoadPercent = 100;
    AllLoadingFinished = true;
    // The buttons appear here without waiting for LoadDataFinished, which can still be a second
    // away; the levels themselves are already loaded.
    UpdateLoading();
    StartMenuMusic();
}

void HomeScene::ShowPromotedButtons() {
    Show(FreeCoinBTN, IStorePromotion::Current().CheckFreeCoinAvailable());
    // Calling an empty std::function throws, so a hook that nobody installed counts as having no
    // apps to show.
    const bool moreApps = HasMoreApps && HasMoreApps();
    Show(moreLight, moreApps);
    Show(MoreAppBTN, moreApps);
}

void HomeScene::Update() {
    if (Input::GetBackKeyDown()) BackPress();
}

void HomeScene::OnDestroy() {
    StorePhase::ClearSink(this);
    // If another home has already put itself here in its Awake, its pointer must survive this
    // one's end.
    if (home == this) home = nullptr;
}

Routine HomeScene::LoadData() {
    // The first step runs inside Start, so the scene's first frame already finds every level.
    GlobalData::LoadLevelData();
    GlobalData::LoadTutorial();
    // Levels that did not load were logged and are left out; the home does not load them again.
    GlobalData::DataLoaded = true;
    // Only the LoadDataFinished flag waits for this second.
    co_await Wait(kDataSettle);
    LoadDataFinished = true;
}

void HomeScene::PlayHome() {
    PlayReleaseSound();
    if (ProgressStore::Shared().GetBool(kSecondLevelKey)) {
        GotoLevelScene();
        return;
    }
    // The mode is kept outside the scene, so after an endless game it could still be ENDLESS_MODE;
    // it is set before the game scene loads.
    GlobalData::gameMode = GlobalData::GameMode::PUZZLE_MODE;
    GlobalData::SetCurrentLevel(1);
    LoadingSceneController::AsyncLoadScene(kGameScene, true);
}

void HomeScene::GotoLevelScene() {
    PlayReleaseSound();
    Invoke([this] { doGotoLevelScene(); }, BUTTON_DELAY, "doGotoLevelScene");
}

void HomeScene::doGotoLevelScene() {
    ResetMapState();
    SceneManager::Current().LoadScene(kLevelSelect);
}

void HomeScene::StartEndlessMode() {
    ResetMapState();
    GlobalData::gameMode = GlobalData::GameMode::ENDLESS_MODE;
    GlobalData::SetCurrentLevel(1);
    SceneManager::Current().LoadScene(kGameScene);
}

void HomeScene::ShowOptionMenu() {
    PlayReleaseSound();
    Show(OptionMenu, true);
    if (GameObject* menu = OptionMenu.get())
        if (auto* animator = menu->GetComponentInChildren<Animator>(true)) animator->Play("OpenCoinPopup");
    // From here the back key closes the menu instead of quitting.
    state = Configurations::SETTING;
}

void HomeScene::HideOptionMenu() {
    PlayReleaseSound();
    if (GameObject* menu = OptionMenu.get())
        if (auto* animator = menu->GetComponentInChildren<Animator>(true)) animator->Play("HideCoinPopup");
    // The state is given up at once, but the menu object stays on for another POPUP_STEP, so that
    // the closing animation can be seen.
    state = Configurations::NOTHING;
    Invoke([this] { Show(OptionMenu, false); }, POPUP_STEP, "HideOptionMenu");
}

void HomeScene::ShowRate() {
    IStorePromotion& promotion = IStorePromotion::Current();
    promotion.OpenURL(storePagePrefix + promotion.packageName());
}

void HomeScene::OpenStore() {
    PlayReleaseSound();
    if (CartController* cart = shop.get()) cart->OpenStorePopup();
}

void HomeScene::OpenFreeCoins() {
    PlayReleaseSound();
    if (CartController* cart = shop.get()) cart->OpenFreeCoinPopup(FREE_COINS_FROM_HOME);
}

void HomeScene::ShowFullScreen() {
    // The flag is static, so a picture shown once is not offered by later home scenes either,
    // until ResetStatics.
    if (!EnterFirstTime) return;
    EnterFirstTime = false;
    Show(fullScreen, true);
    state = Configurations::FULLSCREEN;
    // Lets the next texture be taken. The routine below asks for one after 0.1 s and then once a
    // second.
    fullscreenLoaded = false;
    StartRoutine(RepeatFullScreenLoad(), "LoadFullScreenImage");
    IStorePromotion::Current().LogScreen("Home Fullscreen");
}

Routine HomeScene::RepeatFullScreenLoad() {
    co_await Wait(kFullScreenFirstTry);
    // The loop does not end when the picture is in; fullscreenLoaded then makes each further call
    // return before it touches the image.
    while (true) {
        LoadFullScreenImage();
        co_await Wait(kFullScreenRetry);
    }
}

void HomeScene::LoadFullScreenImage() {
    std::shared_ptr<const Picture> texture = FullScreenTexture ? FullScreenTexture() : nullptr;
    if (!texture || fullscreenLoaded) return;
    GameObject* panel = fullScreen.get();
    // Found by position: child 0 is the dim and child 1 the picture, so the order in which
    // HomeSceneBuilder creates them matters.
    Transform* picture = panel ? panel->transform().GetChild(1) : nullptr;
    RawImage* image = picture ? picture->gameObject()->GetComponent<RawImage>() : nullptr;
    if (!image) return;
    sprite = std::move(texture);
    image->picture = sprite;
    image->SetEnabled(true);
    fullscreenLoaded = true;
}

void HomeScene::ClickImageFull() {
    // The click is reported first, whether or not there is a link to open.
    IStorePromotion& promotion = IStorePromotion::Current();
    promotion.SendEvent("Click Fullscreen", "Advertisment", "Download");
    const std::string url = PromotedAppUrl ? PromotedAppUrl() : std::string();
    if (!url.empty()) promotion.OpenURL(url);
}

void HomeScene::CloseFullScreen() {
    Show(fullScreen, false);
    // The member and the image each refer to the picture, so both are cleared on closing.
    sprite = nullptr;
    if (GameObject* panel = fullScreen.get())
        if (Transform* picture = panel->transform().GetChild(1))
            if (auto* image = picture->gameObject()->GetComponent<RawImage>()) image->picture = nullptr;
    // The store and the promotion panels write `state` too; a phase that one of them has set in
    // the meantime is left alone.
    if (state == Configurations::FULLSCREEN) state = Configurations::NOTHING;
}

void HomeScene::MoreAppShow() {
    if (ShowSmartMoreApps) ShowSmartMoreApps();
    // MoreAppHide starts the music again.
    PauseMenuMusic();
}

void HomeScene::MoreAppHide() {
    Show(moreAppList, false);
    if (state == Configurations::MOREAPP) state = Configurations::NOTHING;
    StartMenuMusic();
}

void HomeScene::BackPress() {
    CartController* cart = shop.get();
    switch (state) {
        case Configurations::NOTHING: Application::Quit(); break;
        // The store, the free coins and the warning: the store closes the one on top (the
        // buy-coins popup stands open as SHOPPING too).
        case Configurations::SHOPPING:
        case Configurations::GETFREECOIN:
        case Configurations::WARNING:
            // Nothing is written to `state` here, because the store reports its phases through
            // SetStorePhase.
            if (cart) cart->CloseShownPopup();
            break;
        case Configurations::FULLSCREEN: CloseFullScreen(); break;
        case Configurations::MOREAPP: MoreAppHide(); break;
        case Configurations::SETTING:
            HideOptionMenu();
            state = Configurations::NOTHING;
            break;
        default: break;  // DELAY: a popup is on its way in or out
    }
}

void HomeScene::UpdateLoading() {
    AllLoadingFinished = true;
    // Below 100 the buttons would stay hidden; Start sets the value to 100 just before calling
    // this.
    if (currentLoadPercent >= 100) Show(UIs, true);
}

// Resets these two values only; the promotion hooks and storePagePrefix stay as they were set.
void HomeScene::ResetStatics() {
    home = nullptr;
    EnterFirstTime = true;
}

void HomeScene::PlayReleaseSound() {
    if (AudioClipManager* audio = AudioClipManager::instance) audio->ReleaseButton();
}

void HomeScene::ResetMapState() { BranchPairSetup::ResetAllValue(); }

void HomeScene::StartMenuMusic() {
    if (AudioClipManager* audio = AudioClipManager::instance) audio->PlayMenuMusic();
}

void HomeScene::PauseMenuMusic() {
    if (AudioClipManager* audio = AudioClipManager::instance) audio->Pause();
}

// An empty reference is passed over, so callers can name places that were not filled.
void HomeScene::Show(const ObjectRef& obj, bool on) {
    if (GameObject* o = obj.get()) o->SetActive(on);
}
