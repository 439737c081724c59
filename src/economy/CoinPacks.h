#pragma once
#include <string>

/// One real-money coin pack.
struct CoinPack {
    int coins;
    /// The amount as the popup writes it ("2,000").
    const char* amountText;
    /// The price as the popup writes it ("$0.99").
    const char* priceText;
};

/// The coin packs for sale, smallest first; the buy-coins popup and the purchase read this
/// one table.
class CoinPacks {
public:
    static constexpr int kCount = 4;

    static const CoinPack (&All())[kCount];
    /// The pack of that index, or null.
    static const CoinPack* At(int pack);
};
