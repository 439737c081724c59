/*
 * Moves a shot one frame at a time and tests its centre against the walls, without keeping any
 * state.
 */
#include "board/FlightStep.h"

Vector3 FlightStep::Advance(Vector3 position, Vector2 velocity) {
    return {position.x + velocity.x * STEP_FACTOR, position.y + velocity.y * STEP_FACTOR, position.z};
}

// The comparisons are strict, so a shot that Bounce puts exactly on the inner edge reads as FREE.
// With the default walls TOP starts above 3 - 0.215 = 2.785.
int FlightStep::TestWalls(Vector2 position, const PlayfieldWalls& walls) {
    if (position.x < walls.InnerLeft()) return LEFT;
    if (position.x > walls.InnerRight()) return RIGHT;
    if (position.y > walls.TopWall - 0.5f * walls.radius) return TOP;
    return FREE;
}

bool FlightStep::BelowBottom(Vector2 position, const PlayfieldWalls& walls) {
    return position.y < walls.BotWall - 0.5f * walls.radius;
}

int FlightStep::ExitCode(Vector2 position, bool turned, const PlayfieldWalls& walls) {
    const int code = TestWalls(position, walls);
    // A shot that has not turned may be below the bottom and still be FREE.
    if (code == FREE && turned && BelowBottom(position, walls)) return LEFT_BOTTOM;
    return code;
}

bool FlightStep::Bounce(int code, Vector3& position, Vector2& velocity, const PlayfieldWalls& walls) {
    if (code != LEFT && code != RIGHT) return false;
    velocity.x = -velocity.x;
    position.x = code == LEFT ? walls.InnerLeft() : walls.InnerRight();
    return true;
}
