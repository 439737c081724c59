/*
 * Stands in for a promotion client by writing events, screens, video requests and links to the
 * log, while coins are really added to the saved balance.
 */
#include "economy/OfflinePromotion.h"

#include "economy/CartController.h"
#include "economy/CoinManager.h"
#include "platform/core/Log.h"

// Saves before showing: a balance of 50 and 20 coins store 70, and the same 70 goes to the
// display.
void OfflinePromotion::AddCoin(int coin) {
    const int balance = CoinManager::Balance() + coin;
    CoinManager::SetBalance(balance);
    CartController::ShowInCurrentStore(balance);
}

void OfflinePromotion::SendEvent(const std::string& label, const std::string& category, const std::string& action) {
    Log::Info("event: " + label + " / " + category + " / " + action);
}

void OfflinePromotion::LogScreen(const std::string& name) { Log::Info("screen: " + name); }

void OfflinePromotion::StartVideo() { Log::Info("video: no video service in this build"); }

void OfflinePromotion::OpenURL(const std::string& url) { Log::Info("link not opened (no browser hook): " + url); }
