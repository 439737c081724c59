#include "level/TutorialArt.h"

#include <algorithm>

namespace {
struct Card {
    const char* name;
    const char* sprite;
};
// The cards explain what a lantern's element does on the board, where a text alone says too little.
constexpr Card kCards[] = {
    {"CardFire", "tutorial_card_fire"},
    {"CardVine", "tutorial_card_vine"},
    {"CardCombo", "tutorial_card_combo"},
};
}  // namespace

const std::vector<std::string>& TutorialArt::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Card& card : kCards) all.emplace_back(card.name);
        return all;
    }();
    return names;
}

std::string TutorialArt::SpriteOf(const std::string& name) {
    const auto it = std::find_if(std::begin(kCards), std::end(kCards), [&](const Card& c) { return name == c.name; });
    return it == std::end(kCards) ? std::string() : std::string(it->sprite);
}
