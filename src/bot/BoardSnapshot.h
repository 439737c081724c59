#pragma once
#include <vector>

#include "level/BubbleIds.h"
#include "level/MapData.h"
#include "platform/core/Vector3.h"

class BubbleBoard;

/// What a player sees of the board: every bubble in list order with its kind and cell, and
/// where the board hangs. Enough to rebuild the board with the board's own code.
struct BoardSnapshot {
    struct Record {
        int x = 0, y = 0, id = 0, special = 0, subID = BubbleSubtype::None, dataValue = -1;
        int effectID = ElementCode::None, frosted = 0, lock = LockValue::None;
    };
    MapData map;  // the level's grid description (bubble records left empty)
    Vector3 origin;
    int lengthY = 0;
    std::vector<Record> bubbles;

    /// The board as it stands; flagged bubbles (already leaving) are left out.
    static BoardSnapshot Capture(const BubbleBoard& board);

    int KitCount() const;
    /// The normal colours on the board, each once, in board order.
    std::vector<int> Colours() const;
    bool Empty() const { return bubbles.empty(); }
};
