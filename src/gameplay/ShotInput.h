#pragma once
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"

class Collider2D;
class GameplayController;

/// The player's finger turned into aims, swaps and throws, and the thrower's animations.
class ShotInput {
public:
    explicit ShotInput(GameplayController& owner) : c(owner) {}
    ShotInput(const ShotInput&) = delete;
    ShotInput& operator=(const ShotInput&) = delete;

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

    /// True when the world point lies inside that area's collider.
    static bool Inside(const Collider2D* area, Vector3 point);

private:
    GameplayController& c;

    void Aim(Vector3 point, bool redraw);
    void ResetArrowUp();
    void FireBranchShots(float angle);
    static Vector3 ToWorld(Vector3 screen);
};
