#pragma once
#include "board/PlayfieldWalls.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

/// One frame of a shot's flight: a fixed step, the wall test and the bounce off a side wall.
/// The play's flight and the bot's prediction both fly their shots frame by frame with Frame,
/// so that a predicted path is the path played.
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
    /// The wall code of a shot at that position: TestWalls, else LEFT_BOTTOM for a turned shot
    /// that has left through the bottom.
    static int ExitCode(Vector2 position, bool turned, const PlayfieldWalls& walls);
    /// Bounces off the side wall of the code: x is set back inside, velocity.x flips. True when
    /// the code was a side wall.
    static bool Bounce(int code, Vector3& position, Vector2& velocity, const PlayfieldWalls& walls);

    /// One frame of a shot: it steps on, then the wall test sees the shot at its new position,
    /// then a side wall the test names bounces it back inside. Gives the test's code; `position`
    /// comes back as the shot's position at the end of the frame.
    template <class WallTest>
    static int Frame(Transform& shot, Vector2& velocity, Vector3& position, const PlayfieldWalls& walls,
                     WallTest&& wallTest) {
        position = Advance(shot.position(), velocity);
        shot.SetPosition(position);
        const int code = wallTest(position);
        if (Bounce(code, position, velocity, walls)) shot.SetPosition(position);
        return code;
    }
};
