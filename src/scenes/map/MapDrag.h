#pragma once

/// The map camera's drag and inertia, on heights only: a drag moves the camera by the pointer's
/// travel (a whole screen height scrolls 10 world units, the map following the finger), a
/// release after a move of more than a unit gives the camera a fixed speed that fades away.
class MapDrag {
public:
    static constexpr float kUnitsPerScreen = 10;
    static constexpr float kReleaseSpeed = 0.2f;
    static constexpr float kDamping = 0.95f;
    static constexpr float kStopSpeed = 0.001f;
    static constexpr float kFlingDistance = 1;
    /// A press that moved the camera further than this is a drag, not a tap on a button.
    static constexpr float kTapSlop = 0.15f;

    bool isDown = false;
    bool isSwiping = false;
    float velocity = 0;
    float CamStartPosY = 0;
    float MouseStartPosY = 0;
    float MouseLastPosition = 0;

    /// The camera may stand between these heights.
    float minCam = 5;
    float maxCam = 140;

    /// A press at that pointer height with the camera at camY: dragging starts, inertia stops.
    void Press(float pointerY, float camY);
    /// The camera height for the held pointer at that height (clamped); also remembers it.
    float Move(float pointerY, float screenHeight);
    /// The release with the camera at camY: the fling speed, or none after a short move.
    void Release(float camY);
    /// One frame of inertia from camY; returns the new camera height. Nothing while dragging.
    float Coast(float camY);
    /// Stops any inertia (until the next release).
    void Stop() { velocity = 0; }
    float Clamp(float y) const;
    /// True when the current (or last) press moved the camera: its release over a button is
    /// the end of a scroll, not a tap.
    bool Dragged() const { return m_travelled > kTapSlop; }

private:
    float m_travelled = 0;
};
