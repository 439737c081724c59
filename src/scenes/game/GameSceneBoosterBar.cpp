/*
 * Assembles the booster bar: an object carrying the manager, the bar's art, four slots side by
 * side, and a button in its slot for each entry of kButtons. The table ties an item to its button
 * name, its slot and the manager field that receives the button, so Build treats all boosters
 * alike. A press travels from the Button through its binding to the manager's UseBooster. The
 * controller gets the manager last, once its button fields are filled.
 */
#include "scenes/game/GameSceneBoosterBar.h"

#include "economy/Configurations.h"
#include "gameplay/GameplayController.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "powerups/BoosterManager.h"
#include "scenes/game/BoosterButtonLook.h"
#include "scenes/game/GameSceneLauncher.h"
#include "scenes/game/SharedSlotRow.h"
#include "scenes/popups/ButtonBinding.h"
#include "scenes/popups/PopupParts.h"
#include "scenes/popups/StoreItemArt.h"

namespace {

// `field` is a pointer to member: it names which ObjectRef of the manager Build stores the
// finished button in.
struct BarButton {
    int item;
    const char* name;
    ObjectRef BoosterManager::*field;
    int slot;
};

// The shared slot (3) lists the egg first: it is the one shown unless the level has bad bubbles.
constexpr BarButton kButtons[] = {
    {Configurations::RAINBOW, BoosterManager::RAINBOW_BUTTON, &BoosterManager::rainBow, 0},
    {Configurations::SUPERAIM, BoosterManager::SUPERAIM_BUTTON, &BoosterManager::superAim, 1},
    {Configurations::SUPERSWAP, BoosterManager::SUPERSWAP_BUTTON, &BoosterManager::superSwap, 2},
    {Configurations::DRAGONEGG, BoosterManager::DRAGONEGG_BUTTON, &BoosterManager::dragonBubble, 3},
    {Configurations::ANTI_BADBOON, BoosterManager::ANTI_BADBOON_BUTTON, &BoosterManager::antiBadboon, 3},
    {Configurations::ANTI_DEATH, BoosterManager::ANTI_DEATH_BUTTON, &BoosterManager::antiDeath, 3},
    {Configurations::ANTI_LATERNDRAIN, BoosterManager::ANTI_LATERNDRAIN_BUTTON, &BoosterManager::antiLaternDrain, 3},
};
// `slot` values in kButtons index an array of kSlotCount entries, so they must stay between 0 and
// 3.
constexpr int kSharedSlot = 3, kSlotCount = 4;
// The shared slot is wider, so three protections fit side by side.
constexpr float kSlotShare[kSlotCount] = {0.19f, 0.19f, 0.19f, 0.43f};
constexpr float kIconSize = 44, kBadgeSize = 26;
// Works out at 60 / 2 - 8 = 22 pixels from the button's centre on both axes. A 26 pixel badge
// there reaches 35, which is 5 past the button's edge at 30.
constexpr Vector2 kCorner{GameSceneBoosterBar::kButtonSize / 2 - 8, GameSceneBoosterBar::kButtonSize / 2 - 8};

}  // namespace

BoosterManager* GameSceneBoosterBar::Build(Transform& place, Vector2 size, GameplayController& c,
                                           SpriteRenderer* launcher) {
    GameObject* barObject = GameObject::Create("BoosterBar", &place);
    RectTransform::Of(barObject)->FillParent();
    auto* manager = barObject->AddComponent<BoosterManager>();
    manager->gamePlayController = &c;
    manager->barrel = launcher;
    manager->sprites = {GameSceneLauncher::kThreeSlotSprite, GameSceneLauncher::kTwoSlotSprite};
    PopupParts::Picture("BarArt", &barObject->transform(), "booster_bar", {}, size, true);

    GameObject* slots[kSlotCount] = {};
    float left = -size.x / 2;
    for (int i = 0; i < kSlotCount; ++i) {
        // Each slot is centred in its own share, and `left` then moves on by its width. On a bar
        // 500 wide, slot 0 is 95 wide and centred at -202.5, and slot 3 is 215 wide and centred at
        // 142.5. The shares add up to 1, so the last slot ends at the bar's right edge.
        const float width = size.x * kSlotShare[i];
        slots[i] = Slot(barObject->transform(), i, left + width / 2, width, size.y);
        left += width;
    }
    slots[kSharedSlot]->AddComponent<SharedSlotRow>()->spacing = kSharedSpacing;
    for (const BarButton& b : kButtons) {
        GameObject* button = BoosterButton(slots[b.slot]->transform(), b.name, StoreItemArt::Icon(b.item), *manager);
        manager->*b.field = button;
        // The protections are built and stored in the manager like the other buttons, but start
        // switched off so that only the egg stands in the shared slot.
        if (b.slot == kSharedSlot && b.item != Configurations::DRAGONEGG) button->SetActive(false);
    }
    c.booster = manager;
    return manager;
}

GameObject* GameSceneBoosterBar::Slot(Transform& bar, int index, float x, float width, float height) {
    return PopupParts::Rect("Slot" + std::to_string(index), &bar, {x, 0}, {width, height})->gameObject();
}

GameObject* GameSceneBoosterBar::BoosterButton(Transform& slot, const std::string& name, const std::string& icon,
                                               BoosterManager& manager) {
    Image* frame = PopupParts::Picture(name, &slot, "booster_button", {}, {kButtonSize, kButtonSize});
    frame->raycastTarget = true;
    GameObject* obj = frame->gameObject();
    auto* button = obj->AddComponent<Button>();
    button->pressedSprite = "booster_button_pressed";
    // By child index, as the manager reads them: icon, badge, buy marker, count.
    Image* face = PopupParts::Picture("SecondButton", &obj->transform(), icon, {}, {kIconSize, kIconSize});
    // Hidden at first, yet it must be created here: leaving it out would move the buy marker and
    // the count down one child index.
    PopupParts::Picture("CountBadge", &obj->transform(), "booster_count_badge", kCorner, {kBadgeSize, kBadgeSize})
        ->gameObject()
        ->SetActive(false);
    PopupParts::Picture("BuyMarker", &obj->transform(), "booster_buy_marker", kCorner, {kBadgeSize, kBadgeSize});
    PopupParts::BoldLabel("CountText", &obj->transform(), "", kCorner, {kBadgeSize, kBadgeSize}, 18);
    auto* look = obj->AddComponent<BoosterButtonLook>();
    look->button = button;
    look->icon = face;
    // The lambda keeps an ObjectRef and not the raw pointer, so the button's object is looked up
    // at each press. That object is all UseBooster is given to tell the boosters apart.
    BindWhileAlive(button, manager, [target = ObjectRef(obj)](BoosterManager& m) { m.UseBooster(target.get()); });
    return obj;
}
