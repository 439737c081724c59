/*
 * Answers how a store item looks from one constant table indexed by item number, while the price
 * is read from CoinManager. Each lookup checks the number first, so an unknown item gets a
 * fallback value and not a read past the array.
 */
#include "scenes/popups/StoreItemArt.h"

#include "economy/CoinManager.h"

namespace {

struct ItemArt {
    const char* icon;
    const char* name;
    const char* description;
};

// The position in this table is the item number, so the order must match CoinManager's price
// table. The first kBoosterCount entries, 0 to 6, are the rows of the store popup.
constexpr ItemArt kItems[StoreItemArt::kCount] = {
    {"booster_icon_rainbow", "Rainbow", "Takes the colour of the bubbles it touches"},
    {"booster_icon_superaim", "Super Aim", "Extends your aim, which gives you expert accuracy"},
    {"booster_icon_superswap", "Super Swap", "Lets you see an extra bubble in your queue"},
    {"booster_icon_dragonegg", "Dragon Egg", "Hatches a dragon that burns through the bubbles"},
    {"booster_icon_antibadboon", "Badboon Shield", "Turns every badboon into a harmless bubble"},
    {"booster_icon_antideath", "Death Shield", "Turns every death bubble into a harmless bubble"},
    {"booster_icon_antilaterndrain", "Lantern Guard", "Turns every lantern drain into a harmless bubble"},
    {"booster_icon_10extra", "10 Extra Bubbles", "Ten more bubbles to save the pets"},
    {"booster_icon_lanternfill_blue", "Blue Lantern", "Fill the Blue Lantern at once"},
    {"booster_icon_lanternfill_red", "Red Lantern", "Fill the Red Lantern at once"},
    {"booster_icon_lanternfill_yellow", "Yellow Lantern", "Fill the Yellow Lantern at once"},
    {"booster_icon_lanternfill_green", "Green Lantern", "Fill the Green Lantern at once"},
};

// Only the counts are compared, so two swapped entries would still compile.
static_assert(StoreItemArt::kCount == CoinManager::kItemCount, "one art entry per store item");

bool InRange(int item) { return item >= 0 && item < StoreItemArt::kCount; }

}  // namespace

// Out of range, -1 or 12 for example, entry 0 is used, so a picture still gets a real sprite name.
std::string StoreItemArt::Icon(int item) { return kItems[InRange(item) ? item : 0].icon; }

std::string StoreItemArt::Name(int item) { return InRange(item) ? kItems[item].name : ""; }

std::string StoreItemArt::Description(int item) { return InRange(item) ? kItems[item].description : ""; }

// The store's own price table: the popups never show a price the store would not take.
int StoreItemArt::Price(int item) { return InRange(item) ? CoinManager::BOOSTER_PRICE[item] : 0; }
