#include "scenes/popups/StoreItemArt.h"

namespace {

struct ItemArt {
    const char* icon;
    const char* name;
    int price;
};

constexpr ItemArt kItems[StoreItemArt::kCount] = {
    {"booster_icon_rainbow", "Rainbow", 20},
    {"booster_icon_superaim", "Super Aim", 25},
    {"booster_icon_superswap", "Super Swap", 10},
    {"booster_icon_dragonegg", "Dragon Egg", 100},
    {"booster_icon_antibadboon", "Badboon Shield", 20},
    {"booster_icon_antideath", "Death Shield", 20},
    {"booster_icon_antilaterndrain", "Lantern Guard", 20},
    {"booster_icon_10extra", "10 Extra Bubbles", 40},
    {"booster_icon_lanternfill_blue", "Blue Lantern", 15},
    {"booster_icon_lanternfill_red", "Red Lantern", 15},
    {"booster_icon_lanternfill_yellow", "Yellow Lantern", 15},
    {"booster_icon_lanternfill_green", "Green Lantern", 15},
};

bool InRange(int item) { return item >= 0 && item < StoreItemArt::kCount; }

}  // namespace

std::string StoreItemArt::Icon(int item) { return kItems[InRange(item) ? item : 0].icon; }

std::string StoreItemArt::Name(int item) { return InRange(item) ? kItems[item].name : ""; }

int StoreItemArt::Price(int item) { return InRange(item) ? kItems[item].price : 0; }
