#pragma once
#include "../dsp/Signal.h"

namespace sfx {

/// Buttons, popups and rewards: short, bright and polite, since they repeat all the time.
class UiSounds {
public:
    static Signal ButtonTap();
    static Signal ButtonRelease();
    static Signal PopupAppear();
    static Signal Touched();
    static Signal Arrow();
    static Signal Coin();
    static Signal TallyStar();
};

}  // namespace sfx
