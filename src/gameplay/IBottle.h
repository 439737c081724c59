#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

/// What the play asks of the scene's four lanterns. `Bottle` implements it; without one the
/// play runs with no lanterns.
class IBottle : public Component {
public:
    /// The elemental effect the lanterns chose for the next shot; every shot clears it.
    static inline int EffectID = 0;

    /// Shows the lanterns in play for the level, before the intro.
    virtual void ShowBottles() {}
    /// Lets the lanterns appear after the intro pan.
    virtual void AppearBottles() {}
    /// A group of that colour was cleared: fills its lantern (forced fills at once).
    virtual void UpdateBottleStatus(int /*id*/, bool /*forced*/) {}
    /// A lantern-drain bubble emptied the lanterns.
    virtual void DrainLanterns() {}
    /// A lantern-fill bubble of that colour popped at the position.
    virtual void PopLanternFill(int /*colourId*/, Vector3 /*position*/) {}
};
