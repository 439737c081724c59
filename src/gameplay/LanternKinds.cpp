#include "gameplay/LanternKinds.h"

#include "level/BubbleIds.h"

namespace {

using namespace ElementCode;

constexpr LanternKind kLanterns[LanternKinds::kCount] = {
    {1, BubbleId::Red, BubbleId::Fire, FireBit, LanternKinds::LANDTERNFILL_RED, "Red", &GameManager::bombFill},
    {2, BubbleId::Blue, BubbleId::Water, WaterBit, LanternKinds::LANDTERNFILL_BLUE, "Blue", &GameManager::horzFill},
    {3, BubbleId::Green, BubbleId::Vine, VineBit, LanternKinds::LANDTERNFILL_GREEN, "Green", &GameManager::snakeFill},
    {4, BubbleId::Yellow, BubbleId::Sun, SunBit, LanternKinds::LANDTERNFILL_YELLOW, "Yellow", &GameManager::fireFill},
};

}  // namespace

float LanternKind::LevelFill() const {
    const GameManager* gm = GameManager::currentInstance;
    return gm ? gm->*fill : 0;
}

const LanternKind (&LanternKinds::All())[kCount] { return kLanterns; }

const LanternKind* LanternKinds::ByType(int type) {
    for (const LanternKind& k : kLanterns)
        if (k.type == type) return &k;
    return nullptr;
}

const LanternKind* LanternKinds::ByColour(int colourId) {
    for (const LanternKind& k : kLanterns)
        if (k.colourId == colourId) return &k;
    return nullptr;
}
