#pragma once
#include "platform/core/Vector3.h"

class Transform;

/// The elemental effects that popped element bubbles set off, as the kill routine names them:
/// fire rings, sun bursts, water and fire sweeps along rows, vine trees, the dragon and its
/// eagles. Cells are board cells; `parent` is a transform whose parent holds the board's
/// bubbles (a bubble's own), so the effects move with the board. The effects component of the
/// game scene registers itself; without one, pops play their sounds and animations only.
class BoardEffects {
public:
    virtual ~BoardEffects();

    /// The registered effects, or null.
    static BoardEffects* Current();
    /// Registers the effects of the scene (null clears); the last registered wins.
    static void SetCurrent(BoardEffects* effects);
    /// Clears the registration if it is this one.
    static void Unregister(BoardEffects* effects);

    /// The fire burst: the cell, then its two rings, 0.15 s apart.
    virtual void ActiveFire(int x, int y, Transform* parent) = 0;
    /// The sun burst on the cell and its first ring, at once.
    virtual void ActiveEarth(int x, int y, Transform* parent) = 0;
    /// The sun-and-fire burst on the cell and both rings, at once.
    virtual void ActiveEarthFire(int x, int y, Transform* parent) = 0;
    /// The sun band of the three-element combinations, spreading to both sides.
    virtual void ActiveEarthRun(int x, int y, Transform* parent) = 0;
    /// Fire swept column by column from fromColumn to toColumn over the rows.
    virtual void ActiveFireCombineEffect(Transform* m_transform, int fromColumn, int toColumn, int fromRow,
                                         int toRow) = 0;
    /// Water swept column by column; type 1 the wave, 0 the splash.
    virtual void ActiveWaterCombineEffect(Transform* m_transform, int fromCol, int toCol, int fromRow, int toRow,
                                          int type) = 0;
    /// A vine tree of style type (0 to 3) at a world position.
    virtual void BreakLeafBubble(Vector3 pos, int type) = 0;
    /// The dragon's burst at a world position.
    virtual void BurstDragon(Vector3 Pos) = 0;
    /// The dragon's crystal.
    virtual void CreateCrystal() = 0;
    /// A bubble reached all four elements: makes the eagles, which wait for EnableBird.
    virtual void CreateBird() = 0;
    /// The eagles take off.
    virtual void EnableBird() = 0;
    /// The eagles are removed.
    virtual void DisableBird() = 0;

private:
    static inline BoardEffects* s_current = nullptr;
};
