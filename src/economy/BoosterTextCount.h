#pragma once
#include "platform/core/Ref.h"

class Text;

/// The store's seven booster count texts, in item order.
struct BoosterTextCount {
    Ref<Text> rainbow, superAim, superSwap, dragonEgg, antiBadboon, antiDeath, antiLaternDrain;

    /// The text of booster item 0 to 6, or null.
    Text* At(int item) const;
};
