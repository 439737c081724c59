#pragma once
#include <string>

/// What the store asks of the promotion client: free-coin offers, rewards, analytics and the
/// rewarded video. The client registers itself when it starts; until then (and in a build
/// without it) the store talks to the offline default, which offers nothing and logs.
class IStorePromotion {
public:
    virtual ~IStorePromotion() = default;

    /// True when a free-coin offer can be shown now.
    virtual bool CheckFreeCoinAvailable() = 0;
    /// Adds coins to the stored balance at once and counts the store's display up to it.
    virtual void AddCoin(int coin) = 0;
    virtual void SendEvent(const std::string& label, const std::string& category, const std::string& action) = 0;
    virtual void LogScreen(const std::string& name) = 0;
    /// The app's package identifier.
    virtual std::string packageName() = 0;
    /// Coins the rating offer gives.
    virtual int RateRewardCoins() = 0;
    /// Coins a rewarded video gives (the video controller's `coinAddVL`).
    virtual int coinAddVL() = 0;
    /// Asks the video controller to start a rewarded video; it credits its own reward.
    virtual void StartVideo() = 0;
    /// Opens a page in the app store or the browser.
    virtual void OpenURL(const std::string& url) = 0;

    /// The registered client, or the offline default.
    static IStorePromotion& Current();
    /// Registers the client (null goes back to the offline default).
    static void Register(IStorePromotion* client);
    /// Goes back to the offline default if that client is still the registered one.
    static void Unregister(const IStorePromotion* client);
};
