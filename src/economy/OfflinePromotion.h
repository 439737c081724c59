#pragma once
#include "economy/IStorePromotion.h"

/// The store's promotion client when no real one runs: no free coins, no video, no rewards;
/// events, screens and links go to the game's log so that they are seen, not lost silently.
class OfflinePromotion : public IStorePromotion {
public:
    bool CheckFreeCoinAvailable() override { return false; }
    /// Adds to the stored balance and shows it in the current store, without a count-up.
    void AddCoin(int coin) override;
    void SendEvent(const std::string& label, const std::string& category, const std::string& action) override;
    void LogScreen(const std::string& name) override;
    std::string packageName() override { return kPackageName; }
    int RateRewardCoins() override { return 0; }
    int coinAddVL() override { return 0; }
    void StartVideo() override;
    void OpenURL(const std::string& url) override;

    static constexpr const char* kPackageName = "com.kitrescue.game";
};
