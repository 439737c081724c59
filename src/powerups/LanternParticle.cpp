#include "powerups/LanternParticle.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "powerups/ScreenSpace.h"

void LanternParticle::Update() {
    GameObject* to = target.get();
    if (!to) return;
    // Taken at the first frame, not when shown: whoever shows it places it first or just after.
    if (!m_started) {
        m_started = true;
        m_from = ScreenSpace::WorldPoint(*gameObject());
        m_time = 0;
    }
    m_time += Time::deltaTime();
    const float t = flightTime > 0 ? std::min(1.0f, m_time / flightTime) : 1;
    const float eased = t * t * (3 - 2 * t);
    const Vector3 end = ScreenSpace::WorldPoint(*to);
    const float lift = arcHeight * std::sin(3.14159265f * t);
    ScreenSpace::PlaceAt(*gameObject(), {m_from.x + (end.x - m_from.x) * eased,
                                         m_from.y + (end.y - m_from.y) * eased + lift, 0});
}
