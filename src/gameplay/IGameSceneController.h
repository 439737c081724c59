#pragma once
#include "platform/core/Component.h"

/// What the play asks of the game scene's menus. `GameSceneController` implements it.
class IGameSceneController : public Component {
public:
    /// Reveals the scene once the board has loaded.
    virtual void ShowGameScene() {}
    /// Lets the pause button take taps or not.
    virtual void SetPauseInteractable(bool /*interactable*/) {}
    /// Shows the popup background and the win menu.
    virtual void ShowWinMenu() {}
    /// Shows the popup background and the lose menu.
    virtual void ShowLoseMenu() {}
    /// Shows the rating menu; true when it did, and then it starts the win menu when closed.
    virtual bool ShowRateMenu(int /*star*/, int /*bonusCoin*/) { return false; }
};
