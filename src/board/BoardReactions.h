#pragma once
#include <string>

#include "board/BubbleList.h"

class Bubble;
class BubbleBoard;

/// The board's special processes: the dispatch of elemental shots and element bubbles, gift
/// opening and the neutralising of bad bubbles by the protection boosters.
class BoardReactions {
public:
    static void UpdateProccessListForSpecialBubble(BubbleBoard& board, Bubble* root, BubbleList& container,
                                                   BubbleList& checkList);
    static void ResetGiftBubble(BubbleBoard& board, Bubble* root);
    static void GetRandomGiftBubble(BubbleBoard& board, Bubble* root, const std::string& giftDB);
    static void ResetBadBubbles(BubbleBoard& board, int typeID, int ID);

private:
    /// Sets the board's scroll delay and the drop delay for the element code.
    static void ApplyDelays(BubbleBoard& board, int code);
};
