#include "scenes/popups/StoreItemArt.h"

#include "economy/CoinManager.h"

namespace {

struct ItemArt {
    const char* icon;
    const char* name;
};

constexpr ItemArt kItems[StoreItemArt::kCount] = {
    {"booster_icon_rainbow", "Rainbow"},
    {"booster_icon_superaim", "Super Aim"},
    {"booster_icon_superswap", "Super Swap"},
    {"booster_icon_dragonegg", "Dragon Egg"},
    {"booster_icon_antibadboon", "Badboon Shield"},
    {"booster_icon_antideath", "Death Shield"},
    {"booster_icon_antilaterndrain", "Lantern Guard"},
    {"booster_icon_10extra", "10 Extra Bubbles"},
    {"booster_icon_lanternfill_blue", "Blue Lantern"},
    {"booster_icon_lanternfill_red", "Red Lantern"},
    {"booster_icon_lanternfill_yellow", "Yellow Lantern"},
    {"booster_icon_lanternfill_green", "Green Lantern"},
};

static_assert(StoreItemArt::kCount == CoinManager::kItemCount, "one art entry per store item");

bool InRange(int item) { return item >= 0 && item < StoreItemArt::kCount; }

}  // namespace

std::string StoreItemArt::Icon(int item) { return kItems[InRange(item) ? item : 0].icon; }

std::string StoreItemArt::Name(int item) { return InRange(item) ? kItems[item].name : ""; }

// The store's own price table: the popups never show a price the store would not take.
int StoreItemArt::Price(int item) { return InRange(item) ? CoinManager::BOOSTER_PRICE[item] : 0; }
