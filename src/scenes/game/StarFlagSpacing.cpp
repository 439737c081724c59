/*
 * Reads the three flags' places and the widest picture among them each frame, and shifts only the
 * flags' children. The flags' own positions are never written here, so one frame's shift does not
 * feed into the next.
 */
#include "scenes/game/StarFlagSpacing.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

std::array<float, 3> StarFlagSpacing::Spread(std::array<float, 3> at, float gap) {
    std::array<float, 3> drawn = at;
    for (size_t i = 1; i < drawn.size(); ++i) drawn[i] = std::max(drawn[i], drawn[i - 1] + gap);
    // The top flag marks the bar's end: what was pushed past it comes back, pushing the others.
    drawn[2] = std::min(drawn[2], at[2]);
    // For flags at 0, 10, 20 and a gap of 15, pushing right gives 0, 15, 30, the cap gives 0, 15,
    // 20, and this pass gives -10, 5, 20.
    for (size_t i = drawn.size() - 1; i-- > 0;) drawn[i] = std::min(drawn[i], drawn[i + 1] - gap);
    return drawn;
}

void StarFlagSpacing::Update() {
    std::array<float, 3> at{};
    float gap = 0;
    for (size_t i = 0; i < flags.size(); ++i) {
        if (!flags[i]) return;
        at[i] = flags[i]->transform().localPosition.x;
        for (GameObject* part : flags[i]->transform().children())
            if (const auto* r = part->GetComponent<SpriteRenderer>())
                if (const Sprite* s = r->sprite()) gap = std::max(gap, s->worldSize().x * part->transform().localScale.x);
    }
    const std::array<float, 3> drawn = Spread(at, gap);
    for (size_t i = 0; i < flags.size(); ++i)
        for (GameObject* part : flags[i]->transform().children()) part->transform().localPosition.x = drawn[i] - at[i];
}
