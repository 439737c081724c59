/*
 * Holds the fixed table of coin packs and a bounds-checked lookup: index 3 gives 2,000 coins, 4
 * gives null.
 */
#include "economy/CoinPacks.h"

namespace {

constexpr CoinPack kPacks[CoinPacks::kCount] = {
    {100, "100", "$0.99"}, {300, "300", "$2.49"}, {800, "800", "$4.99"}, {2000, "2,000", "$9.99"}};

}  // namespace

const CoinPack (&CoinPacks::All())[kCount] { return kPacks; }

const CoinPack* CoinPacks::At(int pack) { return pack >= 0 && pack < kCount ? &kPacks[pack] : nullptr; }
