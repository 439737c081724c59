#pragma once
#include "level/Direction.h"

#include <string>

/// One arrow of a tutorial step.
struct TutorialArrowItem {
    std::string hudAnchor;
    std::string hudSUIButtonOverride;
    Direction direction = Direction::up;
    float xloc = 0;
    float yloc = 0;
};
