#pragma once
#include "economy/GamePopupSteps.h"

/// The level-select map's popup steps: the game scene's free-coins opening, a warning that
/// replaces the play dialog and brings it back, closings that return to the dialog, and the
/// phase kept in StorePhase (H), which nothing on the map reads.
class MapPopupSteps : public GamePopupSteps {
public:
    Routine WarningSteps(CartController* cart) const override;
    Routine CloseWarningSteps(CartController* cart) const override;
    void Record(Configurations::State state) const override;
    const char* WarningName() const override { return "IELevelWarning"; }
    const char* CloseWarningName() const override { return "IELevelSelectCloseWarning"; }
    /// The buy-coins popup closes to the map, not to the store.
    void AfterBuyCoinsClosed(CartController* cart) const override;
    /// The dialog of the last visited level comes back with its offers.
    void ReturnToPlayDialog(CartController* cart) const override;
    void AfterBuyBoosterClosed(CartController* cart) const override;
};
