#include "scenes/gallery/EffectsGallery.h"

#include "level/BubbleIds.h"
#include "level/GlobalData.h"
#include "level/MapData.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "scenes/gallery/EffectStage.h"
#include "scenes/game/GameSceneBuilder.h"

namespace {
using namespace ElementCode;

constexpr int kTopRow = 10;
constexpr int kBottomRow = 2;

// Rows of four colours in a pattern that never makes a group of three on its own, with a
// pocket under the middle for the shot, and a kit in the far corner so the play goes on.
MapData FullBoard() {
    MapData map;
    map.moves = 30;
    map.mapSizeY = kTopRow;
    map.target = 1;
    map.targets = {1000, 2000, 4000};
    map.forcedFirstBubble = BubbleId::Blue;
    map.forcedSecondBubble = BubbleId::Red;
    map.randomlist.assign(13, {BubbleId::Blue, BubbleId::Red, BubbleId::Yellow, BubbleId::Green});
    const int colours[] = {BubbleId::Blue, BubbleId::Red, BubbleId::Yellow, BubbleId::Green};
    for (int y = kBottomRow; y <= kTopRow; ++y)
        for (int x = 0; x < 12; ++x) {
            if (x == 11 && y % 2 == 1) continue;  // a shifted row holds eleven
            if (y < EffectStage::kTargetY && x >= 3 && x <= 9) continue;  // the pocket the shot flies into
            const bool kit = x == 0 && y == kTopRow;
            map.bubbleData.push_back({x, y, colours[(x + 2 * y) % 4], kit ? BubbleSubtype::Kit : BubbleSubtype::None, -1});
        }
    return map;
}
}  // namespace

const std::vector<EffectsGallery::Kind>& EffectsGallery::Kinds() {
    static const std::vector<Kind> kinds = {
        {"Fire", FireBit},
        {"Water", WaterBit},
        {"Vine", VineBit},
        {"Sun", SunBit},
        {"FireWater", FireBit | WaterBit},
        {"FireWaterVine", FireBit | WaterBit | VineBit},
        {"SunBand", FireBit | WaterBit | SunBit},
        {"Dragon", AllElements},
    };
    return kinds;
}

int EffectsGallery::Register(SceneManager& scenes, int buildIndex) {
    for (const Kind& kind : Kinds()) {
        const int code = kind.code;
        scenes.Register(std::string(kScenePrefix) + kind.name, buildIndex++, [code] { Build(code); });
    }
    return buildIndex;
}

std::vector<std::string> EffectsGallery::Names() {
    std::vector<std::string> names;
    for (const Kind& kind : Kinds()) names.push_back(std::string(kScenePrefix) + kind.name);
    return names;
}

void EffectsGallery::Build(int code) {
    GlobalData::PreloadedMapData[kLevel] = FullBoard();
    GlobalData::SetCurrentLevel(kLevel);
    GameSceneBuilder::Build();
    GameObject::Create("EffectStage")->AddComponent<EffectStage>()->code = code;
}
