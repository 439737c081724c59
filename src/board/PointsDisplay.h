#pragma once
#include "platform/core/Vector3.h"

/// Where the points of a leaving bubble are shown to the player, as they are awarded. The game
/// scene registers one; without one (the bot's simulations, tests of the board alone) points are
/// only counted. Showing never changes what is scored.
class PointsDisplay {
public:
    virtual ~PointsDisplay();

    /// The registered display, or null.
    static PointsDisplay* Current();
    /// Registers the display of the scene (null clears); the last registered wins.
    static void SetCurrent(PointsDisplay* display);
    /// Clears the registration if it is this one.
    static void Unregister(PointsDisplay* display);
    /// Tells the registered display, if any, of points awarded at a world position.
    static void Report(Vector3 at, int points);

    /// Points awarded for a bubble leaving at a world position.
    virtual void ShowPoints(Vector3 at, int points) = 0;

private:
    static inline PointsDisplay* s_current = nullptr;
};
