/*
 * Decides which guide dots show by walking them in order and testing each against the board first
 * and the side walls second. TraceMain clears the recorded state, then fills it at the first stop;
 * the caller uses it to place the extension and passes the new positions to TraceExtension.
 */
#include "gameplay/ArrowTrace.h"

#include "level/BubbleIds.h"

namespace {

using namespace BubbleId;

/// The bumpers turned by ±60° send the guide straight up.
bool IsStraightUpBumper(int id) {
    return id == BumperDown60 || id == BumperUp60 || id == Bumper2Down60 || id == Bumper2Up60 || id == Bumper3Down60 ||
           id == Bumper3Up60;
}

}  // namespace

ArrowTrace::CheckPos ArrowTrace::CheckDirection(Vector2 p, float angle) {
    CheckPos r;
    const Hit hit = m_hitTest ? m_hitTest(p) : Hit{};
    if (hit.found) {
        r.check = false;
        stopped = true;
        // A stop without a turn: position stays zero, which TraceMain reads as no bumper.
        if (!hit.bumper || hit.id == BubbleId::Red) return r;
        needExtend = BUMPER;
        r.position = p;
        r.angle = IsStraightUpBumper(hit.id) ? 90 : angle;
        return r;
    }
    if (p.y <= m_walls.TopWall) {
        if (p.x < m_walls.InnerLeft()) {
            r.check = false, stopped = true, needExtend = LEFT_WALL, bounceY = p.y;
        } else if (p.x > m_walls.InnerRight()) {
            r.check = false, stopped = true, needExtend = RIGHT_WALL, bounceY = p.y;
        }
    }
    return r;
}

std::vector<bool> ArrowTrace::TraceMain(const std::vector<Vector2>& dots) {
    stopped = false, needExtend = NONE, bounceY = 0, lastPoint = {}, bounceAngle = 0;
    std::vector<bool> shown(dots.size(), false);
    for (size_t k = 0; k < dots.size(); ++k) {
        if (stopped) continue;
        const CheckPos r = CheckDirection(dots[k], 0);
        shown[k] = r.check;
        // A bumper also hides the dot before it and moves the turn two dots back: met at dot 8, it
        // hides 7 and 8 and turns at 6. Near the start, dot 0 serves.
        if (!(r.position == Vector2{})) {
            shown[k] = false;
            if (k >= 1) shown[k - 1] = false;
            lastPoint = dots[k >= 2 ? k - 2 : 0];
            bounceAngle = r.angle;
        }
        if (k % 2 == 0) shown[k] = false;
    }
    return shown;
}

std::vector<bool> ArrowTrace::TraceExtension(const std::vector<Vector2>& dots, bool powerUp) const {
    std::vector<bool> shown(dots.size(), false);
    bool met = false;
    for (size_t j = 0; j < dots.size(); ++j) {
        if (met) continue;
        bool show = true;
        // Dot 0 sits at the turning point itself and is not tested, so a bubble or wall there
        // cannot end the extension at once.
        if (j >= 1) {
            const Hit hit = m_hitTest ? m_hitTest(dots[j]) : Hit{};
            if (hit.found && !hit.bumper) {
                met = true;
                continue;
            }
            show = dots[j].x >= m_walls.InnerLeft() && dots[j].x <= m_walls.InnerRight();
        }
        // Without the power-up only dots 0, 2 and 4 can show.
        if (j % 2 == 1 || (!powerUp && j > 4)) show = false;
        shown[j] = show;
    }
    return shown;
}

float ArrowTrace::BumperExtensionRotation(float theta) {
    const float alpha = theta < 90 ? theta : 180 - theta;
    // The sign follows the side: theta 60 gives 120, theta 120 gives -120, and exactly 90 counts
    // as the positive side with 60.
    const float z = 240 - 2 * alpha;
    return theta > 90 ? -z : z;
}
