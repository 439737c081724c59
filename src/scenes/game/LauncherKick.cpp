/*
 * Squashes the launcher for a moment when a shot starts. Update notices a shot by the rise in the
 * play's count of flying bubbles, then multiplies the rest scale saved in Start by KickScale until
 * the time is up.
 */
#include "scenes/game/LauncherKick.h"

#include <algorithm>

#include "gameplay/GameplayController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

Vector3 LauncherKick::KickScale(float t) {
    if (t < 0 || t >= kKickTime) return {1, 1, 1};
    // Down and wide at once, then a spring back past rest that settles.
    const float u = t / kKickTime;
    // At u = 0.3 the squash is full: y 0.86, x 1.08. At u = 0.65 it is half gone: y 0.945, x
    // 1.0325.
    const float squash = u < 0.3f ? u / 0.3f : 1 - (u - 0.3f) / 0.7f;
    const float overshoot = u < 0.3f ? 0 : 0.25f * std::sin((u - 0.3f) / 0.7f * 3.14159265f);
    const float y = 1 - 0.14f * squash + 0.06f * overshoot;
    const float x = 1 + 0.08f * squash - 0.03f * overshoot;
    return {x, y, 1};
}

void LauncherKick::Start() { m_rest = transform()->localScale; }

void LauncherKick::Update() {
    const size_t flying = play ? play->_flyingBubbles.size() : 0;
    if (flying > m_flying) m_kick = 0;
    // Stored on every frame, also when the count falls, so going from 2 to 1 and back to 2 starts
    // a new kick.
    m_flying = flying;
    if (m_kick < 0) return;
    const Vector3 k = KickScale(m_kick);
    transform()->localScale = {m_rest.x * k.x, m_rest.y * k.y, m_rest.z};
    m_kick += Time::deltaTime();
    if (m_kick >= kKickTime) {
        // Writes the exact rest scale, so no remainder of the last step stays behind.
        transform()->localScale = m_rest;
        m_kick = -1;
    }
}
