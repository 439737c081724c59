#pragma once
#include "../dsp/StereoSignal.h"

namespace sfx {

/// The in-level music: brighter and bouncier than the menu tune, 24 bars that loop.
class GameTheme {
public:
    static constexpr double kBpm = 126.0;  // 21000 samples a beat
    static constexpr double kBars = 24.0;

    static StereoSignal Render();
};

}  // namespace sfx
