/*
 * Decides which menu of the game scene is open and pauses or resumes play with it. Changes are
 * spread over timed callbacks named "PauseGame", "HidePauseMenu" and "SwapMenus"; IsInvoking and
 * CancelInvoke look them up by these names, so a pending callback is part of the state and its
 * name must match wherever it is used. A pause button queues the toggle, PauseGame flips the play
 * and starts the menu's clip, and a later callback switches the closed menu off. The back key
 * reads the same state through Showing. Exits store an endless score before they go through
 * GameSceneExits.
 */
#include "scenes/game/GameSceneController.h"

#include <algorithm>
#include <utility>

#include "board/SoundCues.h"
#include "economy/CartController.h"
#include "economy/IStorePromotion.h"
#include "gameplay/GameplayController.h"
#include "gameplay/ITutorialController.h"
#include "gameplay/PlayServices.h"
#include "gameplay/ProgressStore.h"
#include "level/GlobalData.h"
#include "level/MapData.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "scenes/audio/AudioClipManager.h"
#include "scenes/game/GameSceneExits.h"

namespace {
constexpr float kButtonDelay = 0.3f;
constexpr float kMenuHideTime = 0.5f;
constexpr float kPopupTime = 0.55f;  // the invite menu steps as the store's popups do
}  // namespace

void GameSceneController::Start() {
    instance = this;
    canClickOutsdie = false;
    if (GameplayController* play = gamePlayController.get()) play->StartGame();
    if (PlayServices::SetNewUnlockedLevel) PlayServices::SetNewUnlockedLevel(-1, false);
    if (AudioClipManager* audio = AudioClipManager::GetInstance()) {
        audio->SetMusicClip(gamebackgroundMusic);
        audio->Play();
    }
}

void GameSceneController::OnDestroy() {
    // Cleared only while it still points here, so a controller that has started since keeps its
    // registration.
    if (instance == this) instance = nullptr;
}

void GameSceneController::Update() {
    if (needShowFade) {
        // Cleared before the clip starts, so one request plays the fade once and not again on
        // every frame.
        needShowFade = false;
        PlayState(FadeObject.get(), "FadeOut");
    }
    if (Input::GetBackKeyDown()) ApplyBackRule();
}

// The first match wins, so one press performs one action. With no menu open the press opens the
// pause, unless the store is active, in which case it closes the store's popup.
void GameSceneController::ApplyBackRule() {
    // A toggle already on its way decides what is open; a second one would undo it.
    if (IsInvoking("PauseGame")) return;
    if (Showing(InviteMenu)) {
        HideInviteMenu();
    } else if (Shown(RateMenu)) {
        HideRateMenu(false);
    } else if (Showing(OptionMenu)) {
        CloseSetting();
    } else if (Showing(PauseMenu)) {
        ClosePause();
    } else if (Showing(WinMenu) || Showing(LoseMenu)) {
        GoToHomeScene();
    } else if (!StoreOpen()) {
        PauseGame();
    } else {
        // StoreOpen was true on this path, which also means the store reference is not empty.
        store->CloseShownPopup();
    }
}

bool GameSceneController::StoreOpen() const {
    const CartController* cart = store.get();
    return cart && cart->gameObject()->activeSelf();
}

void GameSceneController::PauseButtonAction() {
    SoundCues::Play(SoundCue::ReleaseButton);
    canClickOutsdie = true;
    if (Button* pause = PauseButton.get()) PlayState(pause->gameObject(), "ButtonEffect");
    QueuePauseToggle();
}

void GameSceneController::ResumeButtonAction() {
    if (!canClickOutsdie) return;
    SoundCues::Play(SoundCue::ReleaseButton);
    QueuePauseToggle();
    canClickOutsdie = false;
}

void GameSceneController::ClosePause() {
    SoundCues::Play(SoundCue::ReleaseButton);
    QueuePauseToggle();
    if (Button* pause = PauseButton.get()) pause->transform()->localScale = {1, 1, 1};
}

// Presses at 0 and 0.2 s give one toggle at 0.3 s; with two, the second would close what the first
// opened.
void GameSceneController::QueuePauseToggle() {
    if (IsInvoking("PauseGame")) return;
    Invoke([this] { PauseGame(); }, kButtonDelay, "PauseGame");
}

// The active flag lags behind a change, so pending callbacks are asked first. At 0.2 s into
// OpenSetting the pause menu is still active but counts as closed, and the settings menu counts as
// open though it is not switched on yet; the back key then calls CloseSetting.
bool GameSceneController::Showing(const ObjectRef& menu) const {
    if (IsInvoking("SwapMenus")) {
        if (menu == m_swapTo) return true;
        if (menu == m_swapFrom) return false;
    }
    if (menu == PauseMenu && IsInvoking("HidePauseMenu")) return false;
    return Shown(menu);
}

// A missing controller or tutorial holds nothing, so the pause stays available.
bool GameSceneController::TutorialHoldsPause() const {
    const GameplayController* play = gamePlayController.get();
    const ITutorialController* tut = play ? play->tutorial.get() : nullptr;
    return tut && tut->HoldsPause();
}

void GameSceneController::PauseGame() {
    // Done ahead of the checks, so the button gets its normal scale back even when the toggle is
    // refused.
    if (Button* pause = PauseButton.get()) pause->transform()->localScale = {1, 1, 1};
    GameplayController* play = gamePlayController.get();
    if (!play || !play->gameStarted || play->gameEnded || TutorialHoldsPause()) return;
    if (play->IsPaused()) {
        // Whether play is paused, not which menu is visible, decides the direction. Play resumes
        // at once, while the menu and background stay for the 0.5 s of the hide and the pause
        // button becomes usable only after it.
        play->SetPaused(false);
        PlayState(PauseMenu.get(), "HideCoinPopup");
        Invoke(
            [this] {
                if (GameObject* menu = PauseMenu.get()) menu->SetActive(false);
                if (GameObject* back = PopupBackground.get()) back->SetActive(false);
                SetPauseInteractable(true);
            },
            kMenuHideTime, "HidePauseMenu");
        return;
    }
    SoundCues::Play(SoundCue::PopupApprear);
    // The menu of the last pause may still be closing: its end must not hide this one.
    CancelInvoke("HidePauseMenu");
    play->SetPaused(true);
    ShowMenu(PauseMenu);
    SetPauseInteractable(false);
}

void GameSceneController::RestartLevel() {
    SoundCues::Play(SoundCue::ReleaseButton);
    KeepEndlessScore();
    GameSceneExits::Restart();
}

void GameSceneController::OpenSetting() {
    SoundCues::Play(SoundCue::ReleaseButton);
    SwapMenus(PauseMenu, OptionMenu, kMenuHideTime, true);
}

void GameSceneController::CloseSetting() {
    SoundCues::Play(SoundCue::ReleaseButton);
    SwapMenus(OptionMenu, PauseMenu, kMenuHideTime, true);
}

// PopupBackground is left alone, so it stays up between the two menus. Calling CloseSetting 0.2 s
// into OpenSetting cancels the opening due at 0.5 s and brings the pause menu back at 0.7 s.
void GameSceneController::SwapMenus(const ObjectRef& from, const ObjectRef& to, float delay, bool sound) {
    CancelInvoke("SwapMenus");  // a swap back replaces the one under way
    m_swapFrom = from;
    m_swapTo = to;
    PlayState(from.get(), "HideCoinPopup");
    // The callback holds its own copies of the two references, so it does not depend on m_swapFrom
    // and m_swapTo, which serve Showing.
    Invoke(
        [from, to, sound] {
            if (GameObject* menu = from.get()) menu->SetActive(false);
            if (sound) SoundCues::Play(SoundCue::PopupApprear);
            if (GameObject* menu = to.get()) PlayState(menu, "OpenCoinPopup");
        },
        delay, "SwapMenus");
}

void GameSceneController::GoToHomeScene() {
    SoundCues::Play(SoundCue::ReleaseButton);
    needShowFade = true;
    KeepEndlessScore();
    GameSceneExits::Leave();
}

void GameSceneController::KeepEndlessScore() {
    // Only a defeat stores it on its own; the best the HUD showed must outlive any other exit.
    GameplayController* play = gamePlayController.get();
    if (play && GlobalData::gameMode == GlobalData::GameMode::ENDLESS_MODE) play->ending.StoreEndlessScore();
}

void GameSceneController::NextLevel() {
    if (GlobalData::gameMode != GlobalData::GameMode::PUZZLE_MODE) return;
    // Queued first, because GoToHomeScene already starts the exit.
    GameSceneExits::QueueNextLevel();
    GoToHomeScene();
}

void GameSceneController::ShowRateMenu(std::function<void()> onHide) {
    queuedCorountine = std::move(onHide);
    if (GameObject* menu = RateMenu.get()) {
        menu->SetActive(true);
        if (auto* animator = menu->GetComponent<Animator>()) animator->Play("OpenCoinPopup");
    }
    if (GameObject* back = PopupBackground.get()) back->SetActive(true);
}

bool GameSceneController::ShowRateMenu(int star, int bonusCoin) {
    // False tells the caller that no rate menu opened and nothing was queued to follow it.
    if (!RateMenu) return false;
    // m_rateAdShown is read when this runs, not when it is queued; HideRateMenu sets it just
    // before.
    ShowRateMenu([this, star, bonusCoin] {
        if (GameplayController* play = gamePlayController.get())
            play->RunRoutine(play->ending.ShowWinMenuSequence(star, bonusCoin, m_rateAdShown), "ShowWinMenuSequence");
    });
    return true;
}

void GameSceneController::HideRateMenu(bool showAds) {
    if (GameObject* menu = RateMenu.get()) menu->SetActive(false);
    if (showAds) PlayServices::Call(PlayServices::ShowInterstitial);
    m_rateAdShown = showAds;
    // Taken first: the win menu it starts may be closed and a new rate menu queued meanwhile.
    const std::function<void()> then = std::move(queuedCorountine);
    // A moved-from std::function may still hold a target, so it is emptied explicitly to keep the
    // next close from running it again.
    queuedCorountine = nullptr;
    if (then) then();
}

void GameSceneController::ShowRate() {
    const std::string url = PlayServices::RateURL ? PlayServices::RateURL() : std::string();
    // An empty link skips only the opening; the rating is still remembered and the menu still
    // closes.
    if (!url.empty()) IStorePromotion::Current().OpenURL(url);
    IStorePromotion::Current().SendEvent("Game Play Rating", "Rating", "Click");
    ProgressStore::Shared().SetBool("Rated", true);
    ProgressStore::Shared().Flush();
    HideRateMenu(false);
}

void GameSceneController::ShowInviteMenu() { SwapMenus(LoseMenu, InviteMenu, kPopupTime, false); }

void GameSceneController::HideInviteMenu() { SwapMenus(InviteMenu, LoseMenu, kPopupTime, false); }

void GameSceneController::ClosePauseIfClickOutside() {
    if (!canClickOutsdie) return;
    canClickOutsdie = false;
    ClosePause();
}

void GameSceneController::ShowGameScene() { PlayState(FadeObject.get(), "FadeIn"); }

void GameSceneController::SetPauseInteractable(bool interactable) {
    if (Button* pause = PauseButton.get()) pause->SetInteractable(interactable);
}

void GameSceneController::ShowWinMenu() { ShowMenu(WinMenu); }

void GameSceneController::ShowLoseMenu() { ShowMenu(LoseMenu); }

void GameSceneController::ShowMenu(const ObjectRef& menu) {
    if (GameObject* back = PopupBackground.get()) back->SetActive(true);
    if (GameObject* m = menu.get()) {
        m->SetActive(true);
        PlayState(m, "OpenCoinPopup");
    }
}

// Switches the object on before playing, which SwapMenus relies on to show its target. Without an
// animator the object still appears and only a warning is logged.
void GameSceneController::PlayState(GameObject* obj, const char* state) {
    if (!obj) return;
    obj->SetActive(true);
    if (auto* animator = obj->GetComponent<Animator>()) animator->Play(state);
    else Log::Warning(std::string("GameScene: ") + obj->name + " has no animator for " + state);
}

// An empty reference counts as not shown, so the back key passes over menus the scene does not
// have.
bool GameSceneController::Shown(const ObjectRef& obj) { return obj && obj->activeSelf(); }
