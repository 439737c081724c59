#pragma once
#include <functional>
#include <string>

/// How a coin-pack purchase ended.
enum class PurchaseOutcome {
    Completed,
    Failed,
    /// No payment can be made on this device at all.
    Unavailable,
};

/// A payment provider for real-money coin packs. The answer may come at once or frames later;
/// the store grants coins only on a completed answer, and only once per purchase.
class ICoinPackStore {
public:
    virtual ~ICoinPackStore() = default;

    using Answer = std::function<void(PurchaseOutcome)>;
    /// Starts buying the pack (an index of CoinPacks) and answers through `answer`.
    virtual void Purchase(int pack, Answer answer) = 0;

    /// The provider in use: the desktop's unless another was set.
    static ICoinPackStore& Current();
    /// Sets the provider (null goes back to the desktop's).
    static void Set(ICoinPackStore* provider);
};
