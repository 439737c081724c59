/*
 * Turns a live board into plain values and answers two questions about them. Capture copies the
 * board's grid, its position and its unflagged bubbles; KitCount and Colours then read only those
 * records.
 */
#include "bot/BoardSnapshot.h"

#include <algorithm>

#include "board/Bubble.h"
#include "board/BubbleBoard.h"
#include "level/BubbleIds.h"
#include "board/BubbleKinds.h"
#include "platform/core/GameObject.h"

BoardSnapshot BoardSnapshot::Capture(const BubbleBoard& board) {
    BoardSnapshot s;
    s.map = board.mapData;
    s.map.bubbleData.clear();
    s.origin = board.transform()->position();
    s.lengthY = board.lengthY;
    for (const Ref<Bubble>& ref : board._bubbleList) {
        const Bubble* b = ref.get();
        if (!b || b->markedToKill) continue;
        s.bubbles.push_back({b->_positionX, b->_positionY, b->ID, b->special, b->subID, b->dataValue, b->effectID,
                             b->FrostedState, b->Lock});
    }
    return s;
}

int BoardSnapshot::KitCount() const {
    return static_cast<int>(std::count_if(bubbles.begin(), bubbles.end(),
                                          [](const Record& r) { return r.subID == BubbleSubtype::Kit; }));
}

std::vector<int> BoardSnapshot::Colours() const {
    std::vector<int> colours;
    // If 3 and 1 are both normal colours, records with ids 3, 1, 3 give {3, 1}: the search drops
    // the repeat and keeps first-seen order.
    for (const Record& r : bubbles)
        if (BubbleKinds::IsNormal(r.id) && std::find(colours.begin(), colours.end(), r.id) == colours.end())
            colours.push_back(r.id);
    return colours;
}
