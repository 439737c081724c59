/*
 * Decides from the counts passed in and keeps no state, so callers must pass sizes taken before
 * they remove a bubble. The board is asked for a colour only when no forced or post-waiting colour
 * applies.
 */
#include "gameplay/SupplyRules.h"

bool SupplyRules::IsForcedTurn(int queueCount, int supplySize) {
    return queueCount == supplySize || queueCount == supplySize - 1;
}

int SupplyRules::WaitingColor(int queueCount, int supplySize, int forcedFirst, int forcedSecond, int postWaitingId,
                              const std::function<int()>& boardColor) {
    if (queueCount == supplySize) return forcedFirst;
    if (queueCount == supplySize - 1) return forcedSecond;
    if (postWaitingId != NO_BUBBLE) return postWaitingId;
    return boardColor ? boardColor() : -1;
}

int SupplyRules::Remaining(int queueCount, bool waiting, bool loaded, bool postWaiting) {
    return queueCount + (waiting ? 1 : 0) + (loaded ? 1 : 0) + (postWaiting ? 1 : 0);
}

// With one bubble queued and both slots full, the queue and the waiting bubble go and the loaded
// one stays. An empty queue gives -2 whatever the slots hold.
SupplyRules::TakeTwo SupplyRules::PlanTakeTwo(int queueCount, bool hasWaiting, bool hasLoaded) {
    TakeTwo plan;
    if (queueCount >= 2) {
        plan.fromQueueEnd = 2;
    } else if (queueCount == 1) {
        plan.minusChange = -1;
        plan.clearQueue = true;
        if (hasWaiting) plan.takeWaiting = true;
        else plan.takeLoaded = hasLoaded;
    } else {
        plan.minusChange = -2;
        plan.takeWaiting = hasWaiting;
        plan.takeLoaded = hasLoaded;
    }
    return plan;
}

int SupplyRules::GiveTwoCount(int minusAmountAfter) { return minusAmountAfter >= 1 ? 2 : 0; }
