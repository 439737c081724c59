#pragma once
#include "economy/Configurations.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class CartController;

/// The timed steps of the store's popups. Each scene (home 1, level select 2, game 3) has its
/// own variant of the warning, the free-coins popup and a few closings; the steps that every
/// scene shares are here. The routines run on the store they are given and end with it.
/// A hidden popup plays "HideCoinPopup"; an opened one "OpenCoinPopup"; steps are 0.55 s apart.
class StorePopupSteps {
public:
    virtual ~StorePopupSteps() = default;

    // Shared by every scene.
    Routine IEOpenShop(CartController* cart) const;
    Routine IECloseShop(CartController* cart) const;
    Routine IEClosePopup(CartController* cart) const;
    Routine ShowBuyCoinsPopup(CartController* cart, int popupIndex) const;
    Routine HideBuyCoinsPopup(CartController* cart) const;
    Routine Play_OpenAddExtraBubblePopup(CartController* cart) const;
    Routine OpenConfirmPopup(CartController* cart) const;
    Routine Play_CloseAddExtraBubble(CartController* cart) const;
    Routine Play_CloseConfirmPopup(CartController* cart) const;
    Routine Play_OpenBuyBoosterPopup(CartController* cart) const;
    Routine Play_CloseBuyBoosterPopup(CartController* cart) const;

    // The scene's own.
    virtual Routine WarningSteps(CartController* cart) const = 0;
    virtual Routine CloseWarningSteps(CartController* cart) const = 0;
    virtual Routine OpenFreeCoinSteps(CartController* cart, int popupindex) const = 0;
    virtual Routine CloseFreeCoinSteps(CartController* cart) const = 0;
    /// Where the store records its phase: H outside the game scene, G in it.
    virtual void Record(Configurations::State state) const = 0;
    /// The name of the scene's warning routine (for the routine's log name), and the others.
    virtual const char* WarningName() const = 0;
    virtual const char* CloseWarningName() const = 0;
    virtual const char* OpenFreeCoinName() const = 0;
    virtual const char* CloseFreeCoinName() const = 0;
    /// What follows the buy-coins popup's closing: the store popup again (home, game).
    virtual void AfterBuyCoinsClosed(CartController* cart) const;
    /// What follows the buy popup's closing, the store off (the map brings its dialog back).
    virtual void AfterBuyBoosterClosed(CartController* /*cart*/) const {}
    /// What follows a free-coins popup opened from the map's dialog once the store is off: the
    /// dialog again on the map, nothing elsewhere.
    virtual void ReturnToPlayDialog(CartController* /*cart*/) const {}

    /// The steps of a scene by build index (the game scene's for any other index).
    static const StorePopupSteps& ForScene(int buildIndex);

protected:
    /// One step: 0.55 s.
    static Wait Pause();
    static void Hide(const ObjectRef& popup);
    static void Open(const ObjectRef& popup);
    static void SetOn(const ObjectRef& obj, bool on);
    static bool IsOn(const ObjectRef& obj);
};
