#pragma once
#include <string>

#include "economy/Configurations.h"

/// The economy's constants and keys, and the game scene's popup phase (`action.gameState`).
struct CoinManager {
    static constexpr const char* KEY_COIN = "coin";
    static constexpr const char* PROMOTION = "Promotion";
    static constexpr const char* KEY_INSTALL = "installed-";
    static constexpr float POPUP_DELAY_TIME = 0.55f;
    static constexpr const char* POPUP_SHOW_ANIMATION = "OpenCoinPopup";
    static constexpr const char* POPUP_HIDE_ANIMATION = "HideCoinPopup";

    static constexpr int COST_RAINBOW = 20, COST_SUPERAIM = 25, COST_SUPERSWAP = 10, COST_DRAGONEGG = 100,
                         COST_ANTI_BADBOON = 20, COST_ANTI_DEATH = 20, COST_ANTI_LATERNDRAIN = 20,
                         COST_10EXTRA = 40, COST_BLUE_LANTERN = 15, COST_RED_LANTERN = 15,
                         COST_YELLOW_LANTERN = 15, COST_GREEN_LANTERN = 15;

    static constexpr const char* PROMOTION_RAINBOW = "Promo_Rainbow";
    static constexpr const char* PROMOTION_SUPERAIM = "Promo_SuperAim";
    static constexpr const char* PROMOTION_SUPERSWAP = "Promo_SuperSwap";
    static constexpr const char* PROMOTION_DRAGONEGG = "Promo_DragonEgg";

    static constexpr const char* SHOP_CATELORY = "Shop";
    static constexpr const char* BUY_ACTION = "Buy Item";
    static constexpr const char* RATING_CATEGORY = "Rating";
    static constexpr const char* CLICK_ACTION = "Click";
    static constexpr const char* ADS_CATELORY = "Advertisment";
    static constexpr const char* MOREAPP_CATEGORY = "More App";
    static constexpr const char* DOWNLOAD_ACTION = "Download";

    /// Number of store items and of booster keys (items 7 to 11 share the last, "none").
    static constexpr int kItemCount = 12;
    static constexpr int kKeyCount = 8;
    /// The seven boosters that have a stored count come first.
    static constexpr int kBoosterCount = 7;
    /// The key under which nothing is ever stored.
    static constexpr const char* NONE_KEY = "none";

    /// Keys of the stored booster counts, by item (0 to 6), then "none".
    static const std::string KEYITEM[kKeyCount];
    /// Prices in coins, by item.
    static const int BOOSTER_PRICE[kItemCount];

    /// The game scene's popup phase; no operation reads it.
    Configurations::State gameState = Configurations::NOTHING;
    static CoinManager action;

    /// The key of an item's count ("none" for items 7 to 11 and out of range).
    static const std::string& KeyOf(int item);
    /// The price of an item; 0 out of range.
    static int PriceOf(int item);
    /// The stored balance.
    static int Balance();
    static void SetBalance(int coins);
};
