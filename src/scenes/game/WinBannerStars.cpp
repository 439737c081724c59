/*
 * Hangs three dim stars on a holder under the banner, then each frame reads the banner's own
 * sprite name to show or hide that holder, and lights stars by the current score while the win
 * sprite is up.
 */
#include "scenes/game/WinBannerStars.h"

#include "gameplay/GameManager.h"
#include "gameplay/LevelProgress.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {
// Above the ribbon of the 460 x 170 banner, measured from its centre: the middle star higher
// and larger, as a crown.
struct StarPlace {
    float x, y, size;
};
constexpr StarPlace kPlaces[] = {{-137, 49, 40}, {0, 66, 48}, {137, 49, 40}};
}  // namespace

WinBannerStars* WinBannerStars::Build(Transform& banner) {
    auto* stars = banner.gameObject()->AddComponent<WinBannerStars>();
    stars->m_holder = GameObject::Create("BannerStars", &banner);
    RectTransform::Of(stars->m_holder)->SetSize({0, 0});
    for (int i = 0; i < 3; ++i) {
        GameObject* star = GameObject::Create("BannerStar" + std::to_string(i), &stars->m_holder->transform());
        RectTransform* rect = RectTransform::Of(star);
        rect->SetAnchoredPosition({kPlaces[i].x, kPlaces[i].y});
        rect->SetSize({kPlaces[i].size, kPlaces[i].size});
        auto* image = star->AddComponent<Image>();
        image->SetSpriteName(kDimSprite);
        // The stars are decoration and must not take presses from what lies beneath them.
        image->raycastTarget = false;
        stars->m_stars.push_back(image);
    }
    return stars;
}

void WinBannerStars::Update() {
    const auto* own = gameObject()->GetComponent<Image>();
    const bool win = own && own->spriteName() == kWinSprite;
    // Only the holder is switched: this component sits on the banner itself and has to keep
    // updating to notice the next change of sprite.
    if (m_holder->activeSelf() != win) m_holder->SetActive(win);
    const GameManager* gm = GameManager::currentInstance;
    if (!win || !gm) return;
    const int earned = LevelProgress::StarsForScore(gm->CurrentScore, gm->StarTargets);
    for (int i = 0; i < static_cast<int>(m_stars.size()); ++i) {
        Image* star = m_stars[static_cast<size_t>(i)];
        // With two stars earned, indexes 0 and 1 are lit and 2 is dim, so they fill from left to
        // right.
        const char* wanted = i < earned ? kLitSprite : kDimSprite;
        if (star->spriteName() != wanted) star->SetSpriteName(wanted);
    }
}
