#pragma once
#include <string>

class Bubble;
class BubbleBoard;

/// Gift opening and the neutralising of bad bubbles by the protection boosters (the elemental
/// sweeps are ElementSweeps').
class BoardReactions {
public:
    static void ResetGiftBubble(BubbleBoard& board, Bubble* root);
    static void GetRandomGiftBubble(BubbleBoard& board, Bubble* root, const std::string& giftDB);
    static void ResetBadBubbles(BubbleBoard& board, int typeID, int ID);
};
