/*
 * Declares the home scene's versions of the warning and free-coin steps, together with the routine
 * names that go with them.
 */
#pragma once
#include "economy/StorePopupSteps.h"

/// The home scene's popup steps; the phase goes to the home controller through StorePhase (H).
class HomePopupSteps : public StorePopupSteps {
public:
    Routine WarningSteps(CartController* cart) const override;
    // Reopens the store, whatever IndexPopup holds.
    Routine CloseWarningSteps(CartController* cart) const override;
    // 1 replaces the warning; 2 replaces the store, warning or buy-coins popup; above 2 opens
    // without closing any.
    Routine OpenFreeCoinSteps(CartController* cart, int popupindex) const override;
    Routine CloseFreeCoinSteps(CartController* cart) const override;
    void Record(Configurations::State state) const override;
    const char* WarningName() const override { return "IEWarning"; }
    const char* CloseWarningName() const override { return "IECloseWarning"; }
    const char* OpenFreeCoinName() const override { return "Home_OpenFreeCoinPopup"; }
    const char* CloseFreeCoinName() const override { return "Home_CloseFreeCoinPopup"; }
};
