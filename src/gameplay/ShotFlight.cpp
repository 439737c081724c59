#include "gameplay/ShotFlight.h"

#include <algorithm>

#include "board/Bubble.h"
#include "board/BubbleBoard.h"
#include "board/FlightStep.h"
#include "gameplay/ArrowController.h"
#include "gameplay/GameplayController.h"
#include "gameplay/IPlayControl.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider2D.h"

void ShotFlight::UpdateFlyingBubbles() {
    for (const auto& r : BubbleList(m_host._flyingBubbles))
        if (Bubble* b = r.get()) b->StartRoutine(b->Move(), "Move");
}

int ShotFlight::onBubbleMove(Vector3 position, Bubble* b) {
    const int code = FlightStep::ExitCode(position.xy(), b && b->isBounced, GameplayController::Walls());
    if (code != FlightStep::LEFT_BOTTOM) return code;
    m_host.isShooting = false;
    m_host.NeedExecutingBubbleList = true;
    b->isForceKill = true;
    b->isMoving = false;
    std::erase_if(m_host._flyingBubbles, [b](const Ref<Bubble>& r) { return r.get() == b || !r; });
    IBubbleBoard* brd = m_play.board();
    if (m_host._flyingBubbles.empty() && brd) brd->SetLastFlyingBubble(b);
    m_host.AddBubbleToKillList(b);
    if (brd) brd->SetNeedUpdateBoard(true);
    return FlightStep::LEFT_BOTTOM;
}

void ShotFlight::TryDeflect(Bubble& shot) {
    const Vector3 punch = ArrowController::punchPosition;
    if (punch == Vector3{} || !shot.gameObject()->GetComponent<CircleCollider2D>()) return;
    // The throw's own deflection circle, not whatever collider the supply template carries: a
    // wider one turned the shot up to a quarter unit before the guide's turning point.
    Vector3 at = shot.transform()->position();
    if (Vector2::Distance(at.xy() + DEFLECT_OFFSET, punch.xy()) > DEFLECT_RADIUS) return;
    // The turn is taken at the guide's point itself, so the shot flies on along the guide's
    // extension rather than beside it.
    at.x = punch.x;
    at.y = punch.y;
    shot.transform()->SetPosition(at);
    shot.velocity = m_host.GetVelocity(ArrowController::anglee);
    ArrowController::punchPosition = {};
    shot.isBounced = true;
    // The collider stays: the shot becomes a board bubble that needs it for the board's point
    // and overlap tests, and the cleared point already makes the turn a one-off.
}
