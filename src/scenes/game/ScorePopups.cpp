/*
 * Gathers the points of one shot and shows them as a single rising number. ShowPoints only adds to
 * the pending totals; Update waits until kGroupGap has passed without new points, then Flush
 * places the number and clears the totals. Animate drives each shown number by its age, and
 * entries whose object has been destroyed are dropped from the list.
 */
#include "scenes/game/ScorePopups.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr float kDigitWidth = 0.30f;  // world units of the 30 px digit art at scale 1
constexpr float kPopTime = 0.12f;     // the number swells in over this time, then settles
}  // namespace

ScorePopups* ScorePopups::Build(float artScale, float halfWidth) {
    auto* popups = GameObject::Create("ScorePopups")->AddComponent<ScorePopups>();
    popups->m_artScale = artScale;
    popups->m_halfWidth = halfWidth;
    PointsDisplay::SetCurrent(popups);
    return popups;
}

std::vector<std::string> ScorePopups::DigitSprites(int number) {
    // A negative number shows as 0, since there is no sprite for a minus sign. 120 gives
    // score_digit_1, score_digit_2, score_digit_0.
    const std::string digits = std::to_string(std::max(0, number));
    std::vector<std::string> sprites;
    for (const char d : digits) sprites.push_back("score_digit_" + std::string(1, d));
    return sprites;
}

void ScorePopups::ShowPoints(Vector3 at, int points) {
    m_pendingPoints += points;
    m_pendingSum = m_pendingSum + at;
    m_pendingCount += 1;
    // Each arrival restarts the wait: points at 0, 0.2 and 0.4 seconds come out as one number at
    // about 0.65.
    m_sinceLast = 0;
}

void ScorePopups::Update() {
    if (m_pendingCount > 0) {
        m_sinceLast += Time::deltaTime();
        if (m_sinceLast >= kGroupGap) Flush();
    }
    for (Shown& s : m_shown) Animate(s);
    m_shown.erase(std::remove_if(m_shown.begin(), m_shown.end(), [](const Shown& s) { return !s.number; }),
                  m_shown.end());
}

// Undoes the SetCurrent made in Build, so the display isn't left registered after its end.
void ScorePopups::OnDestroy() { PointsDisplay::Unregister(this); }

// Needs at least one pending entry, as the position is the average of where the points arrived;
// Update checks this.
void ScorePopups::Flush() {
    const float n = static_cast<float>(m_pendingCount);
    Vector3 at{m_pendingSum.x / n, m_pendingSum.y / n, -3};
    const float halfNumber = kDigitWidth * m_artScale * kDigitAdvance * static_cast<float>(DigitSprites(m_pendingPoints).size()) / 2;
    // Three digits at art scale 1 are 0.738 wide, so with a half width of 3 the centre stays
    // within 2.631. A number wider than the field gets limit 0 and stands in the middle.
    const float limit = std::max(0.0f, m_halfWidth - halfNumber);
    at.x = std::clamp(at.x, -limit, limit);
    GameObject* number = MakeNumber(m_pendingPoints, at);
    m_shown.push_back({ObjectRef(number), 0, at});
    ++m_numbersShown;
    m_lastShownPoints = m_pendingPoints;
    GameObject::Destroy(number, kLife);
    m_pendingPoints = 0;
    m_pendingCount = 0;
    m_pendingSum = {};
}

GameObject* ScorePopups::MakeNumber(int points, Vector3 at) const {
    GameObject* number = GameObject::Create("ScorePopup");
    number->transform().SetPosition(at);
    const std::vector<std::string> sprites = DigitSprites(points);
    const float advance = kDigitWidth * kDigitAdvance;
    // Centres the digits: three stand at -0.246, 0 and 0.246. The art scale is left out here
    // because Animate applies it to the parent.
    const float first = -advance * static_cast<float>(sprites.size() - 1) / 2;
    for (size_t i = 0; i < sprites.size(); ++i) {
        GameObject* digit = GameObject::Create("Digit" + std::to_string(i), &number->transform());
        digit->transform().localPosition = {first + advance * static_cast<float>(i), 0, 0};
        auto* renderer = digit->AddComponent<SpriteRenderer>();
        renderer->SetSpriteName(sprites[i]);
        renderer->sortingOrder = kSortingOrder;
    }
    number->transform().localScale = {0, 0, 1};
    return number;
}

void ScorePopups::Animate(Shown& s) const {
    GameObject* number = s.number.get();
    if (!number) return;
    s.age += Time::deltaTime();
    const float t = std::min(1.0f, s.age / kLife);
    // Grows from 0 to 1.25 in the first 0.12 seconds, then shrinks to 1 by 0.24 and stays there.
    const float swell = s.age < kPopTime ? 1.25f * s.age / kPopTime : 1.25f - 0.25f * std::min(1.0f, (s.age - kPopTime) / kPopTime);
    const float scale = m_artScale * swell;
    number->transform().localScale = {scale, scale, 1};
    // Eases out: fast off the board, slowing as it fades.
    const float rise = kRise * 0.6f * m_artScale * (1 - (1 - t) * (1 - t));
    number->transform().SetPosition({s.start.x, s.start.y + rise, s.start.z});
    // Opaque for the first 65% of its life, half faded at 82.5%, gone at the end.
    const float alpha = t < 0.65f ? 1 : 1 - (t - 0.65f) / 0.35f;
    for (GameObject* child : number->transform().children())
        if (auto* r = child->GetComponent<SpriteRenderer>()) r->color.a = alpha;
}
