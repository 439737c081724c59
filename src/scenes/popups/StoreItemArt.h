#pragma once
#include <string>

/// How the twelve store items look in the popups, by their item number (rainbow 0 ... green
/// lantern fill 11): icon sprite, shown name and the price the store writes over the label.
class StoreItemArt {
public:
    static constexpr int kCount = 12;
    /// The seven boosters come first; the store lists them in this order.
    static constexpr int kBoosterCount = 7;

    /// The icon sprite; the rainbow's for a number out of range.
    static std::string Icon(int item);
    /// The name shown to the player; "" for a number out of range.
    static std::string Name(int item);
    /// What the item does, as the buy popup says it; "" for a number out of range.
    static std::string Description(int item);
    /// The price in coins; 0 for a number out of range.
    static int Price(int item);
};
