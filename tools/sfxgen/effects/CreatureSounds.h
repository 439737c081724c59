#pragma once
#include "../dsp/Signal.h"

namespace sfx {

/// The voices of the board's characters: the cheeky badboon, the mother, the kits, the death
/// bubble. Cartoon-like and never scary.
class CreatureSounds {
public:
    static Signal BadboonLaugh();
    static Signal BadboonHit();
    static Signal MamaHappy();
    static Signal MamaSad();
    static Signal KitCry();
    static Signal DeathActive();
    static Signal DeathHit();
};

}  // namespace sfx
