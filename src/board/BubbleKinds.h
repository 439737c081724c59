#pragma once

/// What a bubble identifier means, shared by the board, the bubble and the catalogue.
struct BubbleKinds {
    static bool IsNormal(int id) { return (id >= 0 && id <= 3) || id == 69 || id == 70; }
    static bool IsElement(int id) { return id >= 5 && id <= 8; }
    /// The element bit (fire 1, water 2, vine 4, sun 8) of an element identifier, else 0.
    static int ElementBit(int id) { return IsElement(id) ? 1 << (id - 5) : 0; }
    static bool IsBumper(int id);
    static bool IsSmoke(int id) { return id == 72 || id == 73 || id == 76 || id == 77; }
    static bool IsCannon(int id) { return id >= 78 && id <= 83; }
    static bool IsGift(int id) { return id >= 65 && id <= 68; }
    /// The Lock value of a chain piece (1 row, 2 +60°, 3 -60°), 0 for anything else.
    static int ChainLock(int id);
    /// The Lock value of a lock piece, 0 for anything else.
    static int LockLock(int id);
    static bool IsChain(int id) { return ChainLock(id) != 0; }
    static bool IsLock(int id) { return LockLock(id) != 0; }
    /// Taken by the elemental sweeps.
    static bool IsRemovable(int id);
};
