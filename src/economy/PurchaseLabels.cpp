/*
 * Maps a store item number to its analytics label through a fixed table, with a range check in
 * front of the array access.
 */
#include "economy/PurchaseLabels.h"

#include "economy/CoinManager.h"

namespace {

// An item's number is its index here, so the order has to follow the item numbering.
constexpr const char* kLabels[CoinManager::kItemCount] = {
    "Buy Item Rainbow",
    "Buy Item Superaim",
    "Buy Item Superswap",
    "Buy Item Dragon",
    "Buy Item AntiBadboon",
    "Buy Item AntiDeath",
    "Buy Item AntiLaternDrain",
    "Buy Item 10 Extral Bubbles",
    "Buy Item Blue Landtern Fill",
    "Buy Item Red Landtern Fill",
    "Buy Item Yellow Landtern Fill",
    "Buy Item Green Landtern Fill",
};

}  // namespace

const char* PurchaseLabels::Of(int item) {
    return item >= 0 && item < CoinManager::kItemCount ? kLabels[item] : nullptr;
}
