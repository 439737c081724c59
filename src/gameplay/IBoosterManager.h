#pragma once
#include <string>

#include "platform/core/Component.h"

/// What the play asks of the booster panel and its coin store. `BoosterManager` implements it;
/// without one no booster is offered and the extra-bubble offer is decided by the play itself.
class IBoosterManager : public Component {
public:
    /// True once super swap opened the post-waiting slot; stays true for the level.
    bool isBubbleQueue = false;

    bool IsBubbleQueue() const { return isBubbleQueue; }
    /// Shows the boosters of the level.
    virtual void ShowBooster() {}
    /// Lets the booster buttons take taps or not.
    virtual void SetInteractable(bool /*interactable*/) {}
    /// Tints the board for super aim around the loaded bubble's colour.
    virtual void UpdateColor(int /*id*/, const std::string& /*partName*/, int /*effectID*/) {}
    /// Opens the offer of ten extra bubbles for coins.
    virtual void ShowAddExtraBubblePopup() {}
    /// True while the coin store object is active (input is then ignored).
    virtual bool IsCoinStoreActive() const { return false; }
    /// True while the coin store is active and enabled (a release then fires nothing).
    virtual bool IsCoinStoreActiveAndEnabled() const { return false; }
    /// A bad bubble of that kind is on the board: offer its protection.
    virtual void SetActiveAntiBooster(int /*type*/) {}
    /// The store changed the stored count of a booster (item 0 rainbow ... 6 anti-lantern-drain):
    /// takes the count into play and shows it on the booster's button.
    virtual void UpdateStoreCount(int /*item*/, int /*count*/) {}
};
