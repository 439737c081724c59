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
    /// Shows the offer of ten extra bubbles over the play; its buttons answer the play's
    /// `ExtraBubbleOffer`. False when the scene cannot show it.
    virtual bool ShowExtraBubbleOffer() { return false; }
    /// Offers one store item (a booster or a lantern fill) for its price in coins; false when
    /// the scene cannot show the offer.
    virtual bool ShowBuyBoosterPopup(int /*item*/, int /*price*/) { return false; }
};
