#include "scenes/game/GameSceneController.h"

#include <algorithm>

#include "economy/CartController.h"
#include "gameplay/GameplayController.h"
#include "gameplay/ITutorialController.h"
#include "gameplay/PlayServices.h"
#include "gameplay/ProgressStore.h"
#include "level/GlobalData.h"
#include "level/MapData.h"
#include "platform/anim/Animator.h"
#include "platform/app/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "powerups/Bottle.h"
#include "scenes/ShippedLevels.h"

namespace {
constexpr float kButtonDelay = 0.3f;
constexpr float kMenuHideTime = 0.5f;
}  // namespace

void GameSceneController::Start() {
    instance = this;
    canClickOutsdie = false;
    Audio::SetEffectsEnabled(SoundEnabled());  // before the play starts, whose first sound is the ready-go
    if (GameplayController* play = gamePlayController.get()) play->StartGame();
    if (PlayServices::SetNewUnlockedLevel) PlayServices::SetNewUnlockedLevel(-1, false);
    if (MusicEnabled()) Audio::PlayMusic(gamebackgroundMusic);
}

void GameSceneController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameSceneController::Update() {
    if (needShowFade) {
        needShowFade = false;
        PlayState(FadeObject.get(), "FadeOut");
    }
    if (Input::GetBackKeyDown()) ApplyBackRule();
}

void GameSceneController::ApplyBackRule() {
    if (Shown(InviteMenu)) {
        SwapMenus(InviteMenu, LoseMenu);
    } else if (Shown(RateMenu)) {
        RateMenu->SetActive(false);
    } else if (Shown(OptionMenu)) {
        CloseSetting();
    } else if (Shown(PauseMenu)) {
        ClosePause();
    } else if (Shown(WinMenu) || Shown(LoseMenu)) {
        GoToHomeScene();
    } else if (!StoreOpen()) {
        PauseGame();
    } else {
        store->CloseShownPopup();
    }
}

bool GameSceneController::StoreOpen() const {
    const CartController* cart = store.get();
    return cart && cart->gameObject()->activeSelf();
}

void GameSceneController::PauseButtonAction() {
    GameplayController::PlaySound("button_release");
    canClickOutsdie = true;
    if (Button* pause = PauseButton.get()) PlayState(pause->gameObject(), "ButtonEffect");
    Invoke([this] { PauseGame(); }, kButtonDelay, "PauseGame");
}

void GameSceneController::ResumeButtonAction() {
    if (!canClickOutsdie) return;
    GameplayController::PlaySound("button_release");
    Invoke([this] { PauseGame(); }, kButtonDelay, "PauseGame");
    canClickOutsdie = false;
}

void GameSceneController::ClosePause() {
    GameplayController::PlaySound("button_release");
    Invoke([this] { PauseGame(); }, kButtonDelay, "PauseGame");
    if (Button* pause = PauseButton.get()) pause->transform()->localScale = {1, 1, 1};
}

bool GameSceneController::TutorialHoldsPause() const {
    const GameplayController* play = gamePlayController.get();
    const ITutorialController* tut = play ? play->tutorial.get() : nullptr;
    return tut && tut->HoldsPause();
}

void GameSceneController::PauseGame() {
    if (Button* pause = PauseButton.get()) pause->transform()->localScale = {1, 1, 1};
    GameplayController* play = gamePlayController.get();
    if (!play || !play->gameStarted || play->gameEnded || TutorialHoldsPause()) return;
    if (play->IsPaused()) {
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
    GameplayController::PlaySound("popup_appear");
    play->SetPaused(true);
    ShowMenu(PauseMenu);
    SetPauseInteractable(false);
}

void GameSceneController::RestartLevel() {
    GameplayController::PlaySound("button_release");
    LoadScene("GameScene");
}

void GameSceneController::OpenSetting() {
    GameplayController::PlaySound("button_release");
    SwapMenus(PauseMenu, OptionMenu);
}

void GameSceneController::CloseSetting() {
    GameplayController::PlaySound("button_release");
    SwapMenus(OptionMenu, PauseMenu);
}

void GameSceneController::SwapMenus(const ObjectRef& from, const ObjectRef& to) {
    PlayState(from.get(), "HideCoinPopup");
    Invoke(
        [this, from, to] {
            if (GameObject* menu = from.get()) menu->SetActive(false);
            GameplayController::PlaySound("popup_appear");
            if (GameObject* menu = to.get()) PlayState(menu, "OpenCoinPopup");
        },
        kMenuHideTime, "SwapMenus");
}

void GameSceneController::GoToHomeScene() {
    GameplayController::PlaySound("button_release");
    SceneManager& scenes = Engine::Current().scenes();
    if (!scenes.HasScene("LevelSelect")) {
        LoadScene("GameScene");
        return;
    }
    needShowFade = true;
    LoadScene("LevelSelect");
}

void GameSceneController::NextLevel() {
    if (GlobalData::gameMode != GlobalData::GameMode::PUZZLE_MODE) return;
    // The full-lantern help is kept back only in the level that has shown it.
    Bottle::isShowed = false;
    Bottle::lastLevel = GlobalData::GetCurrentLevel();
    // After the last level made, or past levels that cannot be played, the way on is the next
    // playable one, which without a home scene or map is the first level again.
    const int next = ShippedLevels::NextPlayable(GlobalData::GetCurrentLevel());
    if (next != 0) GlobalData::SetCurrentLevel(next);
    else Log::Error("GameScene: no level can be played after level " + std::to_string(GlobalData::GetCurrentLevel()));
    GoToHomeScene();
}

void GameSceneController::LoadScene(const std::string& name) {
    SceneManager& scenes = Engine::Current().scenes();
    if (scenes.HasScene(name)) scenes.LoadScene(name);
    else Log::Error("GameScene: no scene named " + name + " to go to");
}

bool GameSceneController::SoundEnabled() { return ProgressStore::Shared().GetBool("AudioEnable", true); }

void GameSceneController::SetSoundEnabled(bool on) {
    ProgressStore::Shared().SetBool("AudioEnable", on);
    ProgressStore::Shared().Flush();
    Audio::SetEffectsEnabled(on);
}

bool GameSceneController::MusicEnabled() { return ProgressStore::Shared().GetBool("MusicEnable", true); }

void GameSceneController::SetMusicEnabled(bool on) {
    ProgressStore::Shared().SetBool("MusicEnable", on);
    ProgressStore::Shared().Flush();
    if (on) Audio::ResumeMusic();
    else Audio::PauseMusic();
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

void GameSceneController::PlayState(GameObject* obj, const char* state) {
    if (!obj) return;
    obj->SetActive(true);
    if (auto* animator = obj->GetComponent<Animator>()) animator->Play(state);
    else Log::Warning(std::string("GameScene: ") + obj->name + " has no animator for " + state);
}

bool GameSceneController::Shown(const ObjectRef& obj) { return obj && obj->activeSelf(); }
