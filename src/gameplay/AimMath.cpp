/*
 * Converts between aim points, angles and velocities, and turns a mood and an aim side into an
 * animation name.
 */
#include "gameplay/AimMath.h"

#include <algorithm>
#include <cmath>

#include "gameplay/ThrowerMood.h"
#include "platform/core/Mathf.h"

float AimMath::AngleBetween(Vector2 from, Vector2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * Mathf::Rad2Deg;
}

int AimMath::GetStateIndex(float angle) {
    if (angle < 85) return 3;
    if (angle <= 105) return 2;
    return 1;
}

Vector2 AimMath::GetVelocity(float angle, float speedDiv) {
    // The angle is measured from straight up here, so sine gives x: 90 yields (0, 1/speedDiv) and
    // 0 yields (1/speedDiv, 0). speedDiv must not be zero.
    const float r = (90 - angle) * 3.1415927f / 180;
    return {std::sin(r) / speedDiv, std::cos(r) / speedDiv};
}

// The side shots open 30 degrees each way, the first capped at 160 and the second held at 20 or
// more: an aim of 140 gives 160 and 110.
float AimMath::GetArrow1Angle(float angle) { return std::min(angle + 30, 160.0f); }
float AimMath::GetArrow2Angle(float angle) { return std::max(angle - 30, 20.0f); }

AimMath::ThrowerAnimation AimMath::AnimationFor(int state, int stateIdx) {
    const std::string idx = std::to_string(stateIdx);
    switch (state) {
    case ThrowerMood::Idle: return {"dung im" + idx, true};
    case ThrowerMood::Worried: return {"lolang" + idx, true};
    case ThrowerMood::Throw: return {"nem" + idx, false};
    case ThrowerMood::WorriedThrow: return {"nem-lolang" + idx, false};
    case ThrowerMood::Lost: return {"thua", false};
    case ThrowerMood::Won: return {"thang", true};
    default: return {"", true};
    }
}
