#pragma once
#include "scenes/popups/PopupFrame.h"

class Button;

/// The warning shown when a purchase costs more than the balance: buy coins or get free ones.
struct NotEnoughCoinsPopup {
    PopupFrame frame;
    Button* getCoins = nullptr;
    Button* freeCoins = nullptr;

    static NotEnoughCoinsPopup Build(Transform* parent);
};
