#pragma once

class CartController;

/// One real-money coin-pack purchase: asks the payment provider and grants the pack's coins
/// on a completed answer, once, even if the store that asked is gone by then (it was paid
/// for); any other answer leaves the store's notice saying why nothing was granted.
class CoinPackPurchase {
public:
    /// Starts buying the pack (an index of CoinPacks) for that store; other numbers do nothing.
    static void Start(CartController& store, int pack);
};
