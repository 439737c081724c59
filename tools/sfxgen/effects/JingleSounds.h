#pragma once
#include "../dsp/Signal.h"

namespace sfx {

/// Level start, win and lose jingles, played on the music's instruments so they belong to it.
class JingleSounds {
public:
    static Signal ReadyGo();
    static Signal Victory1();
    static Signal Victory2();
    static Signal Victory3();
    static Signal Failed1();
    static Signal Failed2();
};

}  // namespace sfx
