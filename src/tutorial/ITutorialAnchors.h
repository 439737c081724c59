#pragma once
#include <optional>

#include "level/TutorialArrowItem.h"
#include "platform/core/Vector3.h"

/// Finds, on the screen of this play, the thing a tutorial arrow names by its HUD anchor (a
/// board cell, a lantern, the supply, a wall, a booster button). The game scene knows where
/// they stand on any screen; the list cannot.
class ITutorialAnchors {
public:
    virtual ~ITutorialAnchors() = default;
    /// The world point the arrow's tip should touch; nullopt for an arrow without an anchor
    /// (its xloc and yloc are then the world point) or one whose thing is not on this screen.
    virtual std::optional<Vector3> Find(const TutorialArrowItem& arrow) const = 0;
    /// Where the text bubble stands for the list's point: moved in as far as it would stick out
    /// of this screen, so that all of its text shows on narrow screens too.
    virtual Vector3 HelpPoint(Vector3 listed) const { return listed; }
};
