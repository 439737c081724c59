#include "scenes/map/MapCanvasBuilder.h"

#include "gameplay/MovingQueue.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/map/BranchPairSetup.h"
#include "scenes/map/LevelSelectController.h"
#include "scenes/map/MapGeometry.h"
#include "scenes/popups/ButtonBinding.h"
#include "scenes/popups/PopupParts.h"

namespace {
// The pads of each segment art, in reference px from its bottom-left corner, level by level.
constexpr int kArtCount = 4;
constexpr float kSpots[kArtCount][BranchPairSetup::kButtonsPerSegment][2] = {
    {{250, 60}, {360, 168}, {330, 288}, {200, 378}, {110, 492}, {168, 612}, {268, 716}},
    {{222, 60}, {118, 168}, {140, 292}, {270, 372}, {372, 476}, {330, 604}, {212, 714}},
    {{232, 58}, {336, 150}, {364, 272}, {252, 356}, {128, 444}, {142, 574}, {248, 694}},
    {{252, 60}, {138, 150}, {116, 280}, {228, 368}, {352, 446}, {366, 584}, {262, 700}},
};
constexpr Vector2 kSegmentSize{480, 800};
constexpr Vector2 kButtonSize{88, 92};
constexpr Vector2 kStarsAt{0, -44}, kStarsSize{92, 38};
constexpr Vector2 kNumberAt{0, 6}, kNumberSize{70, 44};
constexpr float kNumberFont = 30;
constexpr Vector2 kCloudTopSize{480, 360}, kGlowSize{180, 180}, kSquirrelSize{100, 124};
constexpr float kGlowAlpha = 0.6f;
constexpr Vector2 kChestSize{96, 85};
constexpr Vector2 kFirstLevelSpot{288, 104};
}  // namespace

BranchPairSetup* MapCanvasBuilder::Build(LevelSelectController& map) {
    GameObject* canvasObject = GameObject::Create("MapCanvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->renderMode = CanvasRenderMode::WorldSpace;
    canvas->sortingOrder = kCanvasOrder;
    canvasObject->transform().localScale = {MapGeometry::kBaseScale, MapGeometry::kBaseScale, 1};
    RectTransform::Of(canvasObject)->sizeDelta = kSegmentSize;
    auto* loader = canvasObject->AddComponent<BranchPairSetup>();
    loader->CurrentIcon[0] = "level_button_current";
    loader->CurrentIcon[1] = "level_button_unlocked";
    Transform& at = canvasObject->transform();
    loader->FirstMap = AddBlock("FirstMap", at, 0, 0);
    // The lowest camera shows the first block from a little above its foot: level 1 moves up
    // the road so that a new player sees it and its stars whole.
    RectTransform::Of(loader->FirstMap->transform().GetChild(0)->gameObject())
        ->SetAnchoredPosition(kFirstLevelSpot - kSegmentSize / 2);
    // Each block keeps one art, so neighbours differ; the arts tile in any order. Block j starts
    // on segment 37 + j, the top window the loader starts from.
    for (int j = 0; j < BranchPairSetup::kBlockCount; ++j) {
        const float height = BranchPairSetup::kSegmentHeight * static_cast<float>(BranchPairSetup::MAXFULLMAP - 5 + j);
        loader->MapList[j] = AddBlock("Map" + std::to_string(j), at, ArtOf(j), height);
    }
    loader->CloudTop = PopupParts::Picture("CloudTop", &at, "map_cloud_top", {0, BranchPairSetup::kCloudTopHeight},
                                           kCloudTopSize)->gameObject();
    AddMapEnd(at);
    Image* shine = PopupParts::Picture("Shine", &at, "map_glow", {}, kGlowSize);
    shine->color = Color(1, 1, 1, kGlowAlpha);  // the marked number must still read through it
    shine->gameObject()->SetActive(false);
    loader->Shine = shine->gameObject();
    map.Shine = loader->Shine;
    Image* squirrel = PopupParts::Picture("SquirrelIcon", &at, "squirrel_marker", {}, kSquirrelSize);
    squirrel->gameObject()->AddComponent<MovingQueue>();
    map.SquirrelIcon = squirrel->gameObject();
    map.MapCanvas = canvasObject;
    map.mapLoader = loader;
    return loader;
}

void MapCanvasBuilder::AddMapEnd(Transform& canvas) {
    // The last segment has a seventh pad and no level 301 for it: a chest of coins stands there
    // at the end of the road instead of an empty pad.
    constexpr int last = BranchPairSetup::MAXFULLMAP;
    const int art = ArtOf(BranchPairSetup::BlockOf(last));
    const float* pad = kSpots[art][BranchPairSetup::kButtonsPerSegment - 1];
    const Vector2 at{pad[0] - kSegmentSize.x / 2, pad[1] - kSegmentSize.y / 2 + BranchPairSetup::kSegmentHeight * last};
    PopupParts::Picture("MapEnd", &canvas, "coin_chest", at, kChestSize);
}

GameObject* MapCanvasBuilder::AddBlock(const std::string& name, Transform& canvas, int art, float height) {
    Image* block = PopupParts::Picture(name, &canvas, "map_segment_" + std::to_string(art + 1), {0, height}, kSegmentSize);
    for (int i = 0; i < BranchPairSetup::kButtonsPerSegment; ++i)
        AddButton(*block->transform(), i, kSpots[art][i][0] - kSegmentSize.x / 2, kSpots[art][i][1] - kSegmentSize.y / 2);
    return block->gameObject();
}

void MapCanvasBuilder::AddButton(Transform& block, int index, float x, float y) {
    Image* face = PopupParts::Picture("Level" + std::to_string(index + 1), &block, "level_button_unlocked", {x, y}, kButtonSize);
    face->raycastTarget = true;
    GameObject* obj = face->gameObject();
    auto* button = obj->AddComponent<Button>();
    button->disabledColor = Color::White();  // the locked art is its own look
    obj->AddComponent<Animator>("button");
    auto* level = obj->AddComponent<SelectLevel>();
    level->icon = face;
    level->lockedSprite = "level_button_locked";
    level->MapName = PopupParts::BoldLabel("MapName", face->transform(), "", kNumberAt, kNumberSize, kNumberFont);
    level->StarContainer = PopupParts::Picture("StarContainer", face->transform(), "level_stars_0", kStarsAt, kStarsSize);
    for (int s = 0; s < 4; ++s) level->starOn[s] = "level_stars_" + std::to_string(s);
    BindWhileAlive(button, *level, &SelectLevel::Select);
}
