#pragma once
#include "platform/core/Vector3.h"

class Bubble;

/// The elemental effects that popped element bubbles set off (fire cells, water and fire row
/// blasts, leaf breaks, sun and earth rays, the dragon). The effects component of the game scene
/// registers itself; without one, pops play their sounds and animations only.
class BoardEffects {
public:
    virtual ~BoardEffects();

    /// The registered effects, or null.
    static BoardEffects* Current();
    /// Registers the effects of the scene (null clears); the last registered wins.
    static void SetCurrent(BoardEffects* effects);
    /// Clears the registration if it is this one.
    static void Unregister(BoardEffects* effects);

    /// A bubble reached all four elements (code 15): shows the bird on it.
    virtual void CreateBird(Bubble& bubble) = 0;
    /// Shows or hides the bird of a dragon bubble.
    virtual void ShowBird(Bubble& bubble, bool shown) = 0;
    /// The fire burst on the cell, under the board.
    virtual void FireEffectAt(int x, int y) = 0;
    /// The water (or fire) row blast from the bubble, columns fromCol towards toCol, rows
    /// fromRow to toRow, in the given variant.
    virtual void RowBlast(Bubble& from, bool fire, int fromCol, int toCol, int fromRow, int toRow,
                          int variant) = 0;
    /// The vine's leaf break at a world position.
    virtual void LeafBreak(Vector3 position, int variant) = 0;
    /// The sun rays from the cell; withFire for the sun-and-fire rays.
    virtual void SunEffectAt(int x, int y, bool withFire) = 0;
    /// The running earth effect on the cell.
    virtual void EarthEffectAt(int x, int y) = 0;
    /// The dragon's burst and crystal at the bubble.
    virtual void DragonBurst(Bubble& bubble) = 0;
    virtual void DragonCrystal(Bubble& bubble) = 0;

private:
    static inline BoardEffects* s_current = nullptr;
};
