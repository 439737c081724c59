#include "scenes/game/GameSceneLauncher.h"

#include <cmath>

#include "gameplay/ArrowController.h"
#include "gameplay/GameplayController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "scenes/game/GameSceneLayout.h"
#include "scenes/game/LauncherKick.h"
#include "scenes/game/SceneArt.h"
#include "scenes/game/ThrowerRelief.h"

namespace {

// Dot sprites by the arrow's colour index: blue, red, yellow, green, any element, pink, purple.
const char* const kDotSprites[] = {"aim_dot_blue",  "aim_dot_red",  "aim_dot_yellow", "aim_dot_green",
                                   "aim_dot_white", "aim_dot_pink", "aim_dot_purple"};
constexpr float kDotStep = 0.2f;  // the arrow's dot spacing

GameObject* Area(const char* name, const GameSceneLayout& l, const Rect& canvasRect) {
    const Rect world = l.ToWorld(canvasRect);
    GameObject* obj = GameObject::Create(name);
    obj->transform().SetPosition({world.center().x, world.center().y, 0});
    auto* box = obj->AddComponent<BoxCollider2D>();
    box->SetSize(world.size());
    box->SetIsTrigger(true);  // found by the touch test, never in the way of falling bubbles
    return obj;
}

}  // namespace

SpriteRenderer* GameSceneLauncher::Build(const GameSceneLayout& layout, GameplayController& c) {
    AddSlots(layout, c);
    AddAreas(layout, c);
    SpriteRenderer* launcher = AddLauncher(layout);
    launcher->gameObject()->AddComponent<LauncherKick>()->play = &c;
    AddSupplyCounter(layout, c);
    AddThrower(layout, c);
    AddArrow(layout, c);
    return launcher;
}

void GameSceneLauncher::AddSlots(const GameSceneLayout& l, GameplayController& c) {
    c.LoadedPosition = SceneArt::Anchor("LoadedPosition", nullptr, l.ToWorld(l.loadedSlot));
    c.WaitingPosition = SceneArt::Anchor("WaitingPosition", nullptr, l.ToWorld(l.waitingSlot));
    c.PosWaitingPosition = SceneArt::Anchor("PosWaitingPosition", nullptr, l.ToWorld(l.postWaitingSlot));
}

void GameSceneLauncher::AddAreas(const GameSceneLayout& l, GameplayController& c) {
    c.touchableArea = Area("touchableArea", l, l.aimArea)->GetComponent<BoxCollider2D>();
    c.swapBubbleArea = Area("swapBubbleArea", l, l.swapArea)->GetComponent<BoxCollider2D>();
}

void GameSceneLauncher::AddSupplyCounter(const GameSceneLayout& l, GameplayController& c) {
    // The controller draws the label at order 1, above the launcher and under flying bubbles.
    const Vector3 at = l.ToWorld(l.supplyCounter.center());
    const float size = l.supplyCounter.width * l.pixelsToWorld;
    SceneArt::Sprite("SupplyBadge", "hud_supply_badge", nullptr, at, size / 0.64f, kLauncherOrder + 1);
    TextMesh* label = SceneArt::Label("txtRemain", "0", nullptr, at, size * 0.5f, 1);
    label->color = Color(1, 0.97f, 0.86f, 1);
    label->gameObject()->AddComponent<Animator>("counter_text");
    c.txtRemain = label->gameObject();
}

SpriteRenderer* GameSceneLauncher::AddLauncher(const GameSceneLayout& l) {
    GameObject* launcher = SceneArt::Anchor("Launcher", nullptr, l.ToWorld(l.loadedSlot));
    // Both pictures put their loaded cup at the pivot, so super swap only changes the sprite.
    GameObject* art = SceneArt::Sprite("LauncherArt", kTwoSlotSprite, &launcher->transform(), {}, l.launcherScale,
                                       kLauncherOrder);
    return art->GetComponent<SpriteRenderer>();
}

void GameSceneLauncher::AddThrower(const GameSceneLayout& l, GameplayController& c) {
    GameObject* thrower = SceneArt::Anchor("Thrower", nullptr, l.ToWorld(l.throwerFeet), l.artScale);
    auto* rig = thrower->AddComponent<SkeletonAnimation>("thrower");
    rig->SetSortingOrder(kThrowerOrder);
    rig->SetAnimation("dung im2", true);
    c.skeAnim = rig;
    auto* relief = thrower->AddComponent<ThrowerRelief>();
    relief->play = &c;
    relief->rig = rig;
}

void GameSceneLauncher::AddArrow(const GameSceneLayout& l, GameplayController& c) {
    GameObject* dot = GameObject::CreateTemplate("AimDot");
    auto* renderer = dot->AddComponent<SpriteRenderer>();
    renderer->SetSpriteName(kDotSprites[4]);
    renderer->sortingOrder = kDotOrder;
    dot->transform().localScale = {l.artScale, l.artScale, 1};

    const Vector3 start = l.ToWorld(l.loadedSlot);
    GameObject* obj = SceneArt::Anchor("_shootArrow", nullptr, start);
    obj->transform().localRotation = 90;
    auto* arrow = obj->AddComponent<ArrowController>();
    arrow->DotObject = dot;
    arrow->colorPack.assign(std::begin(kDotSprites), std::end(kDotSprites));
    // Hidden until the player aims: the play shows the line only while a finger is down.
    arrow->partsContainer = SceneArt::Anchor("Parts", &obj->transform(), {});
    arrow->partsContainer->SetActive(false);
    // The wall extension shows only once a redraw reaches a wall, and hangs under the line so
    // that hiding the line (a finger off the field) hides its bounce too. The line has no turn
    // of its own, so the extension's local rotation is still measured in the arrow's frame.
    arrow->extender = SceneArt::Anchor("Extender", &arrow->partsContainer->transform(), {});
    arrow->extender->SetActive(false);
    // Every level gets the long extension: with the short one the mirrored part is a single dot
    // at the wall, and the first levels are where the bounce has to be learnt.
    arrow->LimitLevel = 1;
    arrow->startPoint = c.LoadedPosition;
    arrow->gameplayController = &c;
    // Long enough to reach the top of the screen from the loaded slot on any aspect.
    const float reach = std::hypot(2 * l.fit.halfWidth, GameSceneLayout::kOrthographicSize - start.y);
    arrow->lengthNormal = static_cast<int>(std::ceil(reach / kDotStep)) + 2;
    c._shootArrow = arrow;
}
