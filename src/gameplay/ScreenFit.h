#pragma once
#include <limits>

/// How the play field fits a screen: twelve bubble pitches across the visible width, the side
/// walls just inside the screen edges. A screen too short for that (a tablet) gets smaller
/// bubbles, and the field stands centred with its walls inside the screen.
struct ScreenFit {
    float halfWidth = 0;
    /// Half the width of the twelve columns: the screen's half width unless the pitch is capped.
    float fieldHalfWidth = 0;
    float LeftWall = 0;
    float RightWall = 0;
    float BUBBLE_RADIUS = 0;
    float BUBBLE_SCALE = 0;
    float BUBBLE_COLLIDE_RADIUS = 0;

    /// The fit for a screen of that size in pixels and a camera of that orthographic size, with
    /// the walls `wallMargin` inside the field's edges and the pitch at most `maxRadius`.
    static ScreenFit For(int screenWidth, int screenHeight, float orthographicSize, float wallMargin,
                         float maxRadius = std::numeric_limits<float>::infinity());
};
