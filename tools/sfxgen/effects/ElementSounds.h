#pragma once
#include "../dsp/Signal.h"

namespace sfx {

/// The elemental sweeps on the board, and the dragon's two sounds.
class ElementSounds {
public:
    static Signal Vine();
    static Signal Fire();
    static Signal Sun();
    static Signal Water();
    static Signal Dragon1();
    static Signal Dragon2();
};

}  // namespace sfx
