/*
 * Sums frame time multiplied by the rig's timeScale until holdAt, then zeroes timeScale, which
 * also ends further counting.
 */
#include "scenes/gallery/PoseHold.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void PoseHold::Update() {
    auto* rig = gameObject()->GetComponent<SkeletonAnimation>();
    if (!rig || rig->timeScale == 0) return;
    m_played += Time::deltaTime() * rig->timeScale;
    if (m_played >= holdAt) rig->timeScale = 0;
}
