#pragma once
#include "scenes/popups/PopupFrame.h"
#include "scenes/popups/StoreItemArt.h"

class Button;
class Image;
class Text;

/// One booster of the store: its icon, name, owned count, price and buy button.
struct StoreRow {
    Image* icon = nullptr;
    Text* name = nullptr;
    Text* count = nullptr;
    Text* price = nullptr;
    Button* buy = nullptr;
};

/// The store: the balance, a row per booster in item order, and the ways to more coins.
struct StorePopup {
    PopupFrame frame;
    Text* coins = nullptr;
    StoreRow rows[StoreItemArt::kBoosterCount];
    Button* getCoins = nullptr;
    Button* freeCoins = nullptr;

    static StorePopup Build(Transform* parent);
};
