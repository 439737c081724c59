#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

class Animator;
class GameObject;
class Image;

/// What the play asks of the scene's four lanterns. `Bottle` implements it; without one the
/// play runs with no lanterns.
///
/// Lanterns are addressed by their tap type: 1 red (fire), 2 blue (water), 3 green (vine),
/// 4 yellow (sun).
class IBottle : public Component {
public:
    /// The lanterns already used on the loaded bubble (bits 1 fire, 2 water, 4 vine, 8 sun);
    /// every shot clears it.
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

    /// The tap on a lantern's button.
    virtual void UseBottle(int /*type*/) {}
    /// True when the lantern takes part in this level.
    virtual bool IsInPlay(int /*type*/) const { return false; }
    /// True when the lantern is full and may be used on the loaded bubble now.
    virtual bool CheckValid(int /*type*/) { return false; }
    /// The lantern's fill, 0 to 1.
    virtual float Fill(int /*type*/) const { return 0; }
    /// The lantern's object (its tap button), or null; touches land on it.
    virtual GameObject* Button(int /*type*/) const { return nullptr; }
    /// The lantern's water image, whose fill is the lantern's content, or null; the play's
    /// filling routines run on it.
    virtual Image* Water(int /*type*/) const { return nullptr; }
    /// The lantern's animation player, or null.
    virtual Animator* Player(int /*type*/) const { return nullptr; }
};
