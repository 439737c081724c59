#pragma once
#include "board/BubbleList.h"

class Bubble;
class BubbleBoard;

/// The resolution after a shot attached: its colour group, the sweeps' pops, released chains,
/// and the drop of everything no longer held by the top row or a cloud. Also the supply colour
/// draw and the win and loss test.
class BoardResolver {
public:
    static void UpdateProcessList(BubbleBoard& board);
    static void GetConnectedBubble(BubbleBoard& board, Bubble* bubble, BubbleList& container,
                                   bool isCheckSecuredBubble, int times, int condition, int counter);
    static void ClearVisited(BubbleBoard& board, bool isReset);
    static void GetLockedChainList(BubbleBoard& board, Bubble* lock);
    static BubbleList GetNormalList(const BubbleBoard& board);
    static int GetRandomColor(BubbleBoard& board);
    static void DropEveryThing(BubbleBoard& board);
    static void UpdateWinLose(BubbleBoard& board);

private:
    static void ResolvePlainShot(BubbleBoard& board, Bubble* shot);
    static void ResolveRainbowShot(BubbleBoard& board, Bubble* shot);
    static void PopProcessList(BubbleBoard& board);
    static void DropUnheld(BubbleBoard& board);
    static BubbleList FloatingClouds(BubbleBoard& board);
    static bool Joins(const Bubble& item, const Bubble& n, int condition);
};
