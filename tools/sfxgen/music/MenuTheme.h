#pragma once
#include "../dsp/StereoSignal.h"

namespace sfx {

/// The home and map music: an easy-going marimba tune over plucked chords, 16 bars that loop.
class MenuTheme {
public:
    static constexpr double kBpm = 100.0;  // 26460 samples a beat, so bars fall on whole samples
    static constexpr double kBars = 16.0;

    static StereoSignal Render();
};

}  // namespace sfx
