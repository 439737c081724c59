#pragma once
#include <functional>

/// The supply's decisions: which colour enters the waiting slot, what the player is shown as
/// left, and what a "-2" takes and a "+2" gives back.
class SupplyRules {
public:
    static constexpr int NO_BUBBLE = -2;
    /// The endless play's supply: its size, and the queue it is kept topped up to, which stays
    /// below the forced turns and above the thrower's worried mark, so the supply never runs
    /// out, nor colours a topped-up bubble as the first two, nor makes the thrower fret.
    static constexpr int ENDLESS_SUPPLY = 12;
    static constexpr int ENDLESS_KEPT_QUEUE = 10;

    /// Colour of the bubble that enters the waiting slot: the forced colours while the queue
    /// holds the whole supply or one less, else the post-waiting bubble's colour (NO_BUBBLE when
    /// there is none), else a colour from the board. -1 means no colour is available.
    /// True while the bubble entering the waiting slot takes a forced colour.
    static bool IsForcedTurn(int queueCount, int supplySize);
    static int WaitingColor(int queueCount, int supplySize, int forcedFirst, int forcedSecond, int postWaitingId,
                            const std::function<int()>& boardColor);
    /// Bubbles shown as left: the queue and each occupied launcher slot.
    static int Remaining(int queueCount, bool waiting, bool loaded, bool postWaiting);

    /// What one "-2" takes from the supply.
    struct TakeTwo {
        int fromQueueEnd = 0;
        bool clearQueue = false;
        bool takeWaiting = false;
        bool takeLoaded = false;
        int minusChange = 0;
    };
    static TakeTwo PlanTakeTwo(int queueCount, bool hasWaiting, bool hasLoaded);
    /// Bubbles a "+2" adds when the deficit, after repaying 2, is `minusAmountAfter`.
    static int GiveTwoCount(int minusAmountAfter);
};
