#pragma once
#include <vector>

class IBottle;

/// The lanterns as the bot thinks of them: a lantern's tap type (1 red, 2 blue, 3 green,
/// 4 yellow) and its element bit (1 fire, 2 water, 4 vine, 8 sun), which add up to the effect
/// code of a charged shot.
class LanternCharge {
public:
    static constexpr int kTypes = 4;

    /// The element bit of a tap type.
    static int Bit(int type) { return 1 << (type - 1); }
    /// How many lanterns a set of bits names.
    static int Count(int bits);
    /// The lanterns of the level that are full and may charge the loaded bubble now, as bits.
    static int Ready(IBottle& bottles);
    /// The charges worth weighing with these lanterns ready, each a non-empty set of bits:
    /// every combination when `combine`, else each lantern alone.
    static std::vector<int> Charges(int ready, bool combine);
};
