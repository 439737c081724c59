#pragma once
#include "economy/StorePopupSteps.h"

/// The game scene's popup steps; the phase goes to `CoinManager::action.gameState` (G).
class GamePopupSteps : public StorePopupSteps {
public:
    Routine WarningSteps(CartController* cart) const override;
    Routine CloseWarningSteps(CartController* cart) const override;
    Routine OpenFreeCoinSteps(CartController* cart, int popupindex) const override;
    Routine CloseFreeCoinSteps(CartController* cart) const override;
    void Record(Configurations::State state) const override;
    const char* WarningName() const override { return "IEPlayWarning"; }
    const char* CloseWarningName() const override { return "IEPlayCloseWarning"; }
    const char* OpenFreeCoinName() const override { return "Play_OpenFreeCoinPopup"; }
    const char* CloseFreeCoinName() const override { return "Play_CloseFreeCoinPopup"; }

private:
    /// The first of the store, the extra-bubbles offer and the buy popup that is on, with the
    /// entry it stands for; null when none is.
    static const ObjectRef* FirstShown(CartController* cart, int* index);
};
