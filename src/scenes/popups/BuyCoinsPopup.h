#pragma once
#include "economy/CoinPacks.h"
#include "scenes/popups/PopupFrame.h"

class Button;
class Text;

/// One coin pack: how many coins and what they cost.
struct CoinPackView {
    Text* amount = nullptr;
    Text* price = nullptr;
    Button* buy = nullptr;
};

/// The coin packs for sale, the largest marked as the best value, and the way to free coins.
struct BuyCoinsPopup {
    static constexpr int kPackCount = CoinPacks::kCount;

    PopupFrame frame;
    CoinPackView packs[kPackCount];
    Button* freeCoins = nullptr;

    static BuyCoinsPopup Build(Transform* parent);
};
