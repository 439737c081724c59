/*
 * Turns pointer heights into camera heights and moves no camera itself: Press records the start,
 * Move answers from that start, Release picks a velocity and Coast spends it frame by frame, with
 * the caller applying the height that comes back.
 */
#include "scenes/map/MapDrag.h"

#include <algorithm>
#include <cmath>

float MapDrag::Clamp(float y) const { return std::clamp(y, minCam, std::max(minCam, maxCam)); }

void MapDrag::Press(float pointerY, float camY) {
    isDown = true;
    isSwiping = false;
    velocity = 0;
    MouseStartPosY = MouseLastPosition = pointerY;
    CamStartPosY = camY;
    m_travelled = 0;
}

float MapDrag::Move(float pointerY, float screenHeight) {
    isSwiping = true;
    MouseLastPosition = pointerY;
    const float travel = screenHeight > 0 ? (pointerY - MouseStartPosY) / screenHeight : 0;
    const float y = Clamp(CamStartPosY - travel * kUnitsPerScreen);
    m_travelled = std::max(m_travelled, std::fabs(y - CamStartPosY));
    return y;
}

void MapDrag::Release(float camY) {
    isDown = false;
    isSwiping = false;
    const float moved = camY - CamStartPosY;
    if (std::fabs(moved) > kFlingDistance) velocity = moved > 0 ? kReleaseSpeed : -kReleaseSpeed;
    else velocity = 0;
}

float MapDrag::Coast(float camY) {
    if (isDown || velocity == 0) return camY;
    // Damped before it is used, so a release at 0.2 moves the first frame by 0.19.
    velocity *= kDamping;
    CamStartPosY = camY;
    const float y = Clamp(camY + velocity);
    if (std::fabs(velocity) < kStopSpeed) velocity = 0;
    return y;
}
