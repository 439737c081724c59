#pragma once
#include <vector>

/// A board cell an effect is placed on, with the turn of its fire (degrees about the view axis).
struct EffectCell {
    int x = 0;
    int y = 0;
    float angle = 0;

    bool operator==(const EffectCell& o) const { return x == o.x && y == o.y && angle == o.angle; }
};

/// The cells around a blast, in the order the effects are placed. Rows alternate their half
/// shift, so the columns of the rows above and below depend on the parity of the middle row.
class EffectCells {
public:
    /// The six neighbours, each fire turned away from the middle.
    static std::vector<EffectCell> Ring1(int x, int y);
    /// The twelve cells two steps away, going round from the left, each fire turned outwards.
    static std::vector<EffectCell> Ring2(int x, int y);
    /// The centre and its six neighbours, in the order of the sun burst.
    static std::vector<EffectCell> SunRing1(int x, int y);
    /// Wave i (3 to 11) of the sun band: seven rows high, i columns out on both sides.
    static std::vector<EffectCell> BandWave(int x, int y, int i);
    /// 0 for rows flush left, 1 for the shifted ones.
    static int Parity(int y) { return ((y % 2) + 2) % 2; }
};
