#pragma once
#include <functional>
#include <string>

#include "gameplay/IGameSceneController.h"
#include "platform/core/Ref.h"

class Button;
class CartController;
class GameplayController;

/// The menu layer of the game scene: starts the level, plays the game music, reveals the scene
/// once the board is built, and owns the pause toggle and the back key. Menus that the scene does
/// not carry (an empty reference) are skipped, so the play keeps its rules without them.
class GameSceneController : public Behaviour<GameSceneController, IGameSceneController> {
public:
    static inline GameSceneController* instance = nullptr;
    static inline bool needShowFade = false;

    bool canClickOutsdie = false;
    /// What the closing of the rate menu starts (the win menu's sequence).
    std::function<void()> queuedCorountine;
    std::string gamebackgroundMusic = "music_game";

    Ref<GameplayController> gamePlayController;
    ObjectRef FadeObject, PauseMenu, WinMenu, LoseMenu, OptionMenu, RateMenu, InviteMenu, PopupBackground;
    Ref<Button> PauseButton, ResumeButton;
    /// The scene's coin store (the object carrying its popups).
    Ref<CartController> store;

    /// Registers itself, starts the game and the music.
    void Start() override;
    /// Fade request and the back key.
    void Update() override;
    void OnDestroy() override;

    /// Pause button: release sound and the button's effect, then the pause toggle after 0.3 s.
    void PauseButtonAction();
    /// Resume button, once per pause: the toggle after 0.3 s.
    void ResumeButtonAction();
    /// Closes the pause menu after 0.3 s.
    void ClosePause();
    /// Opens the pause menu, or closes it when open; refused before play starts, after it
    /// ended and while the tutorial waits for the player.
    void PauseGame();
    /// Reloads the game scene on the same level.
    void RestartLevel();
    /// Swaps the pause menu for the settings menu, and back.
    void OpenSetting();
    void CloseSetting();
    /// Leaves the play: to the map in puzzle mode, to the home scene in endless mode.
    void GoToHomeScene();
    /// Puzzle mode: the map opens with the next level's play dialog; nothing in endless mode.
    void NextLevel();

    /// Shows the rate menu; `onHide` runs when it closes.
    void ShowRateMenu(std::function<void()> onHide);
    /// Hides the rate menu, with an interstitial first when `showAds`, and runs what waited.
    void HideRateMenu(bool showAds);
    /// Opens the rating link, remembers the rating and closes the menu.
    void ShowRate();
    /// Swaps the lose menu for the invite menu, and back.
    void ShowInviteMenu();
    void HideInviteMenu();
    /// A press outside the open pause panel closes the pause as ClosePause does, once per pause.
    void ClosePauseIfClickOutside();

    // IGameSceneController
    void ShowGameScene() override;
    void SetPauseInteractable(bool interactable) override;
    void ShowWinMenu() override;
    void ShowLoseMenu() override;
    bool ShowRateMenu(int star, int bonusCoin) override;

private:
    void ApplyBackRule();
    /// Endless mode: stores the play's score (and best) before the scene is left.
    void KeepEndlessScore();
    /// Schedules the pause toggle after the button delay, unless one is already scheduled.
    void QueuePauseToggle();
    /// Whether the menu is open or opening: a menu a swap or a pause close is hiding counts as
    /// closed, the menu a swap heads to as open.
    bool Showing(const ObjectRef& menu) const;
    bool TutorialHoldsPause() const;
    bool StoreOpen() const;
    static void PlayState(GameObject* obj, const char* state);
    static bool Shown(const ObjectRef& obj);
    void ShowMenu(const ObjectRef& menu);
    /// Hides `from`, and after `delay` shows `to` (with the popup sound when `sound`).
    void SwapMenus(const ObjectRef& from, const ObjectRef& to, float delay, bool sound);

    ObjectRef m_swapFrom, m_swapTo;  // the menus of the swap under way
    bool m_rateAdShown = false;      // the rate menu's close showed an interstitial
};
