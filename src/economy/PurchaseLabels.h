#pragma once

/// The analytics labels of the store's purchases, by item.
class PurchaseLabels {
public:
    /// The label of an item's purchase; null for a number that is no item.
    static const char* Of(int item);
};
