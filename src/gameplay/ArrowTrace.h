#pragma once
#include <functional>
#include <vector>

#include "board/PlayfieldWalls.h"
#include "platform/core/Vector2.h"

/// The aim guide's decisions without its drawing: which dots of the line and of its extension
/// show, where the line stops, and where it turns at a wall or a bumper.
class ArrowTrace {
public:
    /// What the board holds at a point.
    struct Hit {
        bool found = false;
        bool bumper = false;
        int id = -1;
    };
    using HitTest = std::function<Hit(Vector2)>;

    /// Result of testing one dot.
    struct CheckPos {
        bool check = true;
        float angle = -1;
        Vector2 position;
    };

    enum Extend { NONE = 0, LEFT_WALL = -1, RIGHT_WALL = 1, BUMPER = 2 };

    ArrowTrace(HitTest hitTest, PlayfieldWalls walls) : m_hitTest(std::move(hitTest)), m_walls(walls) {}

    /// Tests one dot; a stop records where and why on this trace.
    CheckPos CheckDirection(Vector2 p, float angle);
    /// Traces the main line through the dots in order; returns which show.
    std::vector<bool> TraceMain(const std::vector<Vector2>& dots);
    /// Which extension dots show, at their positions once the extension is placed.
    std::vector<bool> TraceExtension(const std::vector<Vector2>& dots, bool powerUp) const;

    /// Local rotation of the extension at a bumper that turns the line (a bounce angle other
    /// than 0); `theta` is the direction from the launcher to the turning point.
    static float BumperExtensionRotation(float theta);
    /// World rotation of the mirrored extension at a side wall.
    static float WallExtensionRotation(float arrowRotation) { return 180 - arrowRotation; }

    bool stopped = false;
    int needExtend = NONE;
    float bounceY = 0;
    /// Where the line turns at a bumper (two dots before the bumper) and the bumper's angle.
    Vector2 lastPoint;
    float bounceAngle = 0;

private:
    HitTest m_hitTest;
    PlayfieldWalls m_walls;
};
