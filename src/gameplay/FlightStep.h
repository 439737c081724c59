#pragma once
#include "gameplay/PlayfieldWalls.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

/// One frame of a shot's flight: a fixed step, the wall test and the bounce off a side wall.
class FlightStep {
public:
    /// A shot moves this many times its velocity each frame.
    static constexpr float STEP_FACTOR = 1.2f;

    enum WallCode { FREE = 0, LEFT = 1, RIGHT = 2, TOP = 3, LEFT_BOTTOM = 4 };

    /// The position one frame on (x and y move, z stays).
    static Vector3 Advance(Vector3 position, Vector2 velocity);
    /// Which wall the position is beyond, sides first, then the top; FREE otherwise.
    static int TestWalls(Vector2 position, const PlayfieldWalls& walls);
    /// True when a turned shot at that position has left through the bottom.
    static bool BelowBottom(Vector2 position, const PlayfieldWalls& walls);
    /// Bounces off the side wall of the code: x is set back inside, velocity.x flips. True when
    /// the code was a side wall.
    static bool Bounce(int code, Vector3& position, Vector2& velocity, const PlayfieldWalls& walls);
};
