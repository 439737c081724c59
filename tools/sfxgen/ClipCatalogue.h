#pragma once
#include <functional>
#include <string>
#include <vector>

#include "dsp/Signal.h"
#include "dsp/StereoSignal.h"

namespace sfx {

enum class ClipRole { Effect, Music };

struct ClipEntry {
    std::string name;   ///< file stem, lower_snake_case
    std::string field;  ///< the audio manager's clip field that holds it
    std::string operation;   ///< the manager's operation that plays it; empty when none does
    std::string sceneField;  ///< another scene's field that holds the same clip; may be empty
    ClipRole role = ClipRole::Effect;
    double trimDb = 0.0;  ///< effects only: loudness relative to the common level
    std::function<Signal()> effect;
    std::function<StereoSignal()> music;
};

/// Every clip the game ships, in the audio manager's order.
class ClipCatalogue {
public:
    static const std::vector<ClipEntry>& All();
    static const ClipEntry* Find(const std::string& name);
    static const char* RoleName(ClipRole role);
};

}  // namespace sfx
