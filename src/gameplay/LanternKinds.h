#pragma once
#include <string>

#include "gameplay/GameManager.h"

/// One of the four lanterns under each of its numberings: the tap type of its button, the
/// colour identifier of the bubbles that fill it, the lantern-use identifier its element is
/// loaded with, its bit in `EffectID`, its store item and the prefix of its animations.
struct LanternKind {
    int type;
    int colourId;
    int useId;
    int bit;
    int storeItem;
    const char* name;
    /// The level's fill amount of one event on the game manager.
    float GameManager::*fill;

    std::string AppearAnim() const { return std::string(name) + "Appear"; }
    std::string ActiveAnim() const { return std::string(name) + "Active"; }
    std::string DeactiveAnim() const { return std::string(name) + "Deactive"; }
    /// The level's fill amount (0 without a game manager: the lantern is absent).
    float LevelFill() const;
};

/// The four lanterns and their fixed numberings.
class LanternKinds {
public:
    static constexpr int kCount = 4;
    /// A lantern counts as full from this fill on.
    static constexpr float FULL = 0.999f;
    /// A fill that ends at this or more lights the lantern's active animation.
    static constexpr float GLOW = 0.95f;
    /// The store's lantern fills (their prices are the store's).
    static constexpr int LANDTERNFILL_BLUE = 8, LANDTERNFILL_RED = 9, LANDTERNFILL_YELLOW = 10,
                         LANDTERNFILL_GREEN = 11;

    /// The lanterns in tap order: red 1, blue 2, green 3, yellow 4.
    static const LanternKind (&All())[kCount];
    /// The lantern of that tap type, or null.
    static const LanternKind* ByType(int type);
    /// The lantern that bubbles of that colour fill, or null.
    static const LanternKind* ByColour(int colourId);
    /// The lantern whose fill is that store item, or null.
    static const LanternKind* ByStoreItem(int item);

private:
    static const LanternKind* Find(int LanternKind::*number, int value);
};
