#pragma once
#include "platform/core/Routine.h"

/// The coin texts' count-up after a reward: the balance is stored before this starts; the shown
/// value climbs from the old one by 1 every 0.1 s after 0.5 s.
class CoinCount {
public:
    static constexpr float kFirstWait = 0.5f;
    static constexpr float kStep = 0.1f;
    /// A routine writing each shown value into the current store's coin texts.
    static Routine CountUp(int from, int coin);
};
