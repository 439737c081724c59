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
    auto* collider = shot.gameObject()->GetComponent<CircleCollider2D>();
    const Vector3 punch = ArrowController::punchPosition;
    if (!collider || punch == Vector3{} || !collider->OverlapPoint(punch.xy())) return;
    shot.velocity = m_host.GetVelocity(ArrowController::anglee);
    ArrowController::punchPosition = {};
    shot.isBounced = true;
    // The collider stays: the shot becomes a board bubble that needs it for the board's point
    // and overlap tests, and the cleared point already makes the turn a one-off.
}
