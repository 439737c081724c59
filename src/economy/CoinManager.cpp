/*
 * Maps item numbers to booster keys and prices, and reads and writes the coin balance in Settings,
 * where a balance never stored counts as 0.
 */
#include "economy/CoinManager.h"

#include "platform/storage/Settings.h"

const std::string CoinManager::KEYITEM[kKeyCount] = {"rainbow",     "superaim",  "superswap",       "dragonegg",
                                                     "antibadboon", "antideath", "antilaterndrain", NONE_KEY};

const int CoinManager::BOOSTER_PRICE[kItemCount] = {
    COST_RAINBOW,          COST_SUPERAIM, COST_SUPERSWAP,    COST_DRAGONEGG,   COST_ANTI_BADBOON,   COST_ANTI_DEATH,
    COST_ANTI_LATERNDRAIN, COST_10EXTRA,  COST_BLUE_LANTERN, COST_RED_LANTERN, COST_YELLOW_LANTERN, COST_GREEN_LANTERN};

CoinManager CoinManager::action;

const std::string& CoinManager::KeyOf(int item) {
    // Item 3 gives "dragonegg"; 7, 11 or -1 all land on index 7, "none", so no number reads
    // outside the table.
    return KEYITEM[item >= 0 && item < kBoosterCount ? item : kKeyCount - 1];
}

int CoinManager::PriceOf(int item) { return item >= 0 && item < kItemCount ? BOOSTER_PRICE[item] : 0; }

int CoinManager::Balance() { return Settings::GetInt(KEY_COIN, 0); }

void CoinManager::SetBalance(int coins) { Settings::SetInt(KEY_COIN, coins); }
