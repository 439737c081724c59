/*
 * Follows the play's count of scoring shots and turns each change into text and visibility, and
 * each growth into a swell that fades over the next frames.
 */
#include "scenes/game/StreakBadge.h"

#include <algorithm>
#include <string>

#include "gameplay/GameplayController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/TextMesh.h"

std::string StreakBadge::Text(int run) {
    if (run < kShownFrom) return {};
    std::string text = "x";  // appended: g++ 12 warns falsely (-Wrestrict) on "x" + text when optimising
    text += std::to_string(run);
    return text;
}

void StreakBadge::Update() {
    if (!play || !count || !shown) return;
    const int run = play->shootScoredCount;
    if (run != m_run) {
        if (run > m_run) m_swell = kSwellTime;
        m_run = run;
        count->text = Text(run);
        shown->SetActive(run >= kShownFrom);
    }
    if (m_swell <= 0) return;
    m_swell = std::max(0.0f, m_swell - Time::deltaTime());
    // With 0.125 s of 0.25 left the scale is 1.25; it ends at exactly 1, as m_swell is clamped at
    // 0.
    const float s = 1 + 0.5f * m_swell / kSwellTime;
    shown->transform().localScale = {s, s, 1};
}
