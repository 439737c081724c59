#pragma once
#include "level/BubbleIds.h"

/// What a bubble identifier means, shared by the board, the bubble and the catalogue.
struct BubbleKinds {
    static bool IsNormal(int id) {
        return (id >= BubbleId::Blue && id <= BubbleId::Green) || id == BubbleId::Purple || id == BubbleId::Pink;
    }
    static bool IsElement(int id) { return id >= BubbleId::Fire && id <= BubbleId::Sun; }
    /// The element bit (fire 1, water 2, vine 4, sun 8) of an element identifier, else 0.
    static int ElementBit(int id) { return IsElement(id) ? ElementCode::FireBit << (id - BubbleId::Fire) : 0; }
    static bool IsBumper(int id);
    static bool IsSmoke(int id) {
        return id == BubbleId::Smoke || id == BubbleId::SmokeHidden || id == BubbleId::SmallSmoke ||
               id == BubbleId::SmallSmokeHidden;
    }
    static bool IsCannon(int id) { return id >= BubbleId::CannonFirst && id <= BubbleId::CannonLast; }
    static bool IsGift(int id) { return id >= BubbleId::GiftFirst && id <= BubbleId::GiftLast; }
    /// The Lock value of a chain piece (LockValue::Row, Up60 or Down60), None for anything else.
    static int ChainLock(int id);
    /// The Lock value of a lock piece, None for anything else.
    static int LockLock(int id);
    static bool IsChain(int id) { return ChainLock(id) != LockValue::None; }
    static bool IsLock(int id) { return LockLock(id) != LockValue::None; }
    /// Taken by the elemental sweeps.
    static bool IsRemovable(int id);
};
