#pragma once
#include "gameplay/PlayUnit.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"

class ArrowController;
class BubbleExecutor;
class Collider2D;
class SupplyQueue;

/// The player's finger turned into aims, swaps and throws, the aim guide and its side arrows,
/// and the thrower's animations. It alone writes the aim and throw state: the shot count, the
/// shot delay, the arrow flags, the aim side, the thrower's mood and the flight request.
class ShotInput : private PlayUnit {
public:
    ShotInput(IPlayControl& play, const GameplaySceneRefs& scene, BoardHost& host, SupplyQueue& supply,
              BubbleExecutor& executor)
        : PlayUnit(play, scene, host), m_supply(supply), m_executor(executor) {}

    /// Reads the pointer (or else the first changing touch) once per frame.
    void UpdateTouchInput();
    void TouchBegan(Vector3 point);
    void TouchMoved(Vector3 point);
    void TouchEnded(Vector3 point);
    void TouchCanceled(Vector3 /*point*/) {}
    /// The throw: 0.2 s after the release the shot leaves, 0.3 s later the thrower is free.
    Routine WaitThrow(Vector3 point);
    /// Fires the loaded bubble toward the point (and the side shots of a branching charge).
    void ShootBubble(Vector3 point);
    /// Plays the thrower's animation for the state and aim side, unless it already plays.
    void SetAnimation(int state, int stateIdx);

    /// The main arrow's per-frame update: redraw on request, show while aiming.
    void UpdateArrow();
    void CreateBranchArrow();
    void DestroyBranchArrow();
    /// A new play: no aim, no shot delay, a plain guide.
    void ResetForPlay();

    /// Presses that started an aim in this play.
    const int& ShootCount() const { return m_shootCount; }
    /// Seconds before the next shot may leave; the frame's time runs it off.
    const float& ShootDelay() const { return m_shootDelay; }
    void TickShootDelay(float seconds) { m_shootDelay -= seconds; }
    /// The aim guide: held by the finger, shown, upgraded (longer), and its two side arrows.
    const bool& UsingArrow() const { return m_usingArrow; }
    const bool& DisplayingArrow() const { return m_displayingArrow; }
    const bool& ArrowUpgraded() const { return m_arrowUpgraded; }
    void UpgradeArrow() { m_arrowUpgraded = true; }
    const Ref<ArrowController>& BranchArrow1() const { return m_branch1; }
    const Ref<ArrowController>& BranchArrow2() const { return m_branch2; }
    /// True from the release until the thrower is free again.
    const bool& Throwing() const { return m_throwing; }
    /// A shot left: the flights of the flying list are to be started. Take clears it.
    const bool& FlightRequested() const { return m_flightRequested; }
    bool TakeFlightRequest();
    /// The aim side (1 left, 2 up, 3 right).
    const int& AimSide() const { return m_stateIdx; }
    /// The thrower's mood (a ThrowerMood); setting it plays it toward the current aim side.
    const int& Mood() const { return m_mood; }
    void SetMood(int mood);
    /// The animation state and side now playing.
    const int& PlayingState() const { return m_curState; }
    const int& PlayingSide() const { return m_curIdx; }
    const Vector3& LastPointer() const { return m_lastPointer; }

    /// True when the world point lies inside that area's collider.
    static bool Inside(const Collider2D* area, Vector3 point);

private:
    friend struct PlayStateAccess;  // tests arrange the aim state by hand

    SupplyQueue& m_supply;
    BubbleExecutor& m_executor;

    int m_shootCount = 0;
    float m_shootDelay = 0;
    bool m_usingArrow = false, m_displayingArrow = false, m_arrowUpgraded = false;
    Ref<ArrowController> m_branch1, m_branch2;
    bool m_throwing = false;
    bool m_flightRequested = false;
    int m_stateIdx = 1, m_curState = -1, m_curIdx = -1, m_mood = 0;
    Vector3 m_lastPointer;

    void Aim(Vector3 point, bool redraw);
    void ResetArrowUp();
    void FireBranchShots(float angle);
    static Vector3 ToWorld(Vector3 screen);
};
