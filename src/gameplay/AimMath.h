#pragma once
#include <string>

#include "platform/core/Vector2.h"

/// The aim's angles and the thrower's animation names. Angles are degrees counter-clockwise
/// from +x, 90 straight up.
class AimMath {
public:
    /// Direction in degrees from one point to another.
    static float AngleBetween(Vector2 from, Vector2 to);
    /// Aim side: 3 right (below 85), 2 up (85 to 105 inclusive), 1 left (above 105).
    static int GetStateIndex(float angle);
    /// The per-step velocity of a shot at that angle: the unit vector divided by speedDiv.
    static Vector2 GetVelocity(float angle, float speedDiv);
    /// Direction of the first side shot of a branching throw.
    static float GetArrow1Angle(float angle);
    /// Direction of the second side shot.
    static float GetArrow2Angle(float angle);

    /// The thrower's animation for a mood or throw state (a ThrowerMood) and an aim side, and its
    /// loop flag.
    struct ThrowerAnimation {
        std::string name;
        bool loop;
    };
    static ThrowerAnimation AnimationFor(int state, int stateIdx);
};
