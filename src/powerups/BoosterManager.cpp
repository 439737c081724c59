/*
 * Runs the booster bar: it loads the counts from Settings, draws them on the buttons and carries
 * out a tapped booster. A table ties each store item to its button and count fields, so the shared
 * steps loop over it or index it. UseBooster is the path of a tap: it checks that play allows it,
 * reads the stored count again, opens the store when none is left, and otherwise applies the
 * effect and spends one. Effects that can be refused are spent only once they have taken hold.
 */
#include "powerups/BoosterManager.h"

#include <iterator>

#include "board/BoardEffects.h"
#include "board/Bubble.h"
#include "board/IBubbleBoard.h"
#include "board/catalogue/BubblePrefabManager.h"
#include "economy/CartController.h"
#include "economy/CoinManager.h"
#include "economy/Configurations.h"
#include "gameplay/BubbleTint.h"
#include "gameplay/GameplayController.h"
#include "gameplay/MovingQueue.h"
#include "level/BubbleIds.h"
#include "level/GlobalData.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "powerups/SuperAimHighlight.h"

/// One booster of the bar: its store item, the name of its button and the bar's fields of it.
struct BoosterManager::Kind {
    int item;
    const char* name;
    // Pointers to members let one constant table serve any manager: this->*kind.button picks the
    // field in the object at hand.
    ObjectRef BoosterManager::*button;
    int BoosterManager::*count;
};

namespace {

using BM = BoosterManager;

// In store item order, so that an item indexes it.
constexpr BM::Kind kKinds[] = {
    {Configurations::RAINBOW, BM::RAINBOW_BUTTON, &BM::rainBow, &BM::rainBowCount},
    {Configurations::SUPERAIM, BM::SUPERAIM_BUTTON, &BM::superAim, &BM::superAimCount},
    {Configurations::SUPERSWAP, BM::SUPERSWAP_BUTTON, &BM::superSwap, &BM::superSwapCount},
    {Configurations::DRAGONEGG, BM::DRAGONEGG_BUTTON, &BM::dragonBubble, &BM::dragonEggCount},
    {Configurations::ANTI_BADBOON, BM::ANTI_BADBOON_BUTTON, &BM::antiBadboon, &BM::antiBadboonCount},
    {Configurations::ANTI_DEATH, BM::ANTI_DEATH_BUTTON, &BM::antiDeath, &BM::antiDeathCount},
    {Configurations::ANTI_LATERNDRAIN, BM::ANTI_LATERNDRAIN_BUTTON, &BM::antiLaternDrain, &BM::antiLaternDrainCount},
};

GameObject* Child(GameObject* obj, int index) {
    // Returns null for a missing object or child, so callers can pass the result straight on to
    // Show.
    if (!obj || index >= obj->transform().childCount()) return nullptr;
    return obj->transform().GetChild(index)->gameObject();
}

void Show(GameObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

void SetCountText(GameObject* button, const std::string& text) {
    GameObject* label = Child(button, BM::COUNT_TEXT_CHILD);
    if (Text* t = label ? label->GetComponent<Text>() : nullptr) t->text = text;
}

std::string ShowingName(const Bubble& b) {
    const GameObject* showing = b.ShowingPart.get();
    return showing ? showing->name : std::string();
}

}  // namespace

const BoosterManager::Kind* BoosterManager::KindByName(const std::string& name) {
    for (const Kind& kind : kKinds)
        if (name == kind.name) return &kind;
    return nullptr;
}

int* BoosterManager::CountOf(int item) {
    // The item is used as an index into the table, so values outside it give null.
    if (item < 0 || item >= static_cast<int>(std::size(kKinds))) return nullptr;
    return &(this->*kKinds[item].count);
}

GameObject* BoosterManager::ButtonOf(int item) const {
    if (item < 0 || item >= static_cast<int>(std::size(kKinds))) return nullptr;
    return (this->*kKinds[item].button).get();
}

void BoosterManager::ShowBooster() {
    LoadBooster2();
    for (const Kind& kind : kKinds) UpdateBoosterItem((this->*kind.button).get(), this->*kind.count);
}

void BoosterManager::LoadBooster2() {
    for (const Kind& kind : kKinds) this->*kind.count = Settings::GetInt(CoinManager::KeyOf(kind.item), 0);
}

void BoosterManager::UpdateBoosterItem(GameObject* obj, int itemNumber) {
    // With 3 left the badge and the text "3" show; with 0 the text is empty and the buy marker
    // shows instead.
    Show(Child(obj, BADGE_CHILD), itemNumber > 0);
    SetCountText(obj, itemNumber > 0 ? std::to_string(itemNumber) : std::string());
    Show(Child(obj, BUY_MARKER_CHILD), itemNumber <= 0);
}

void BoosterManager::UpdateStoreCount(int item, int count) {
    int* inPlay = CountOf(item);
    if (!inPlay) return;
    *inPlay = count;
    UpdateBoosterItem(ButtonOf(item), count);
}

void BoosterManager::SetBoosterItemCount(int itemCount, const std::string& keyItem, GameObject* boosterItem) {
    // Only the stored value is lowered here, not the bar's count field. From 3 it stores 2 and
    // writes "2"; from 1 it stores 0, clears the text and shows the buy marker.
    const int left = itemCount - 1;
    Settings::SetInt(keyItem, left);
    // The badge is left as it is: the store's refresh below redraws the whole button.
    if (left <= 0) {
        SetCountText(boosterItem, std::string());
        Show(Child(boosterItem, BUY_MARKER_CHILD), true);
    } else {
        SetCountText(boosterItem, std::to_string(left));
    }
    if (CartController* store = shop.get()) store->SetTextItem();
}

void BoosterManager::Spend(const Kind& kind) {
    // The new stored value is computed from the count field, so that field must be current;
    // UseBooster reloads it just before.
    SetBoosterItemCount(this->*kind.count, CoinManager::KeyOf(kind.item), (this->*kind.button).get());
}

bool BoosterManager::Refuses() const {
    // Refusing without a controller is what lets the functions behind UseBooster use
    // gamePlayController without testing it.
    const GameplayController* c = gamePlayController.get();
    // Boosters belong to the puzzle levels: the endless board neither spends nor sells them.
    if (!c || GlobalData::gameMode != GlobalData::GameMode::PUZZLE_MODE) return true;
    const int state = c->State();
    return state == GameplayController::LOSING || state == GameplayController::WINNING || c->isShooting;
}

void BoosterManager::UseBooster(GameObject* booster) {
    const Kind* kind = booster ? KindByName(booster->name) : nullptr;
    if (!kind || Refuses()) return;
    int& count = this->*kind->count;
    count = Settings::GetInt(CoinManager::KeyOf(kind->item), 0);
    if (count < 1) {
        ShowStorePopup();
        return;
    }
    switch (kind->item) {
    case Configurations::RAINBOW:
        if (PutOverlay(BubbleId::Rainbow, ElementCode::RainbowBooster)) Spend(*kind);
        break;
    case Configurations::DRAGONEGG:
        if (PutOverlay(BubbleId::DragonEgg, ElementCode::AllElements)) Spend(*kind);
        break;
    case Configurations::SUPERAIM:
        // A tap while super aim is already on costs nothing.
        if (gamePlayController->IsSuperAim()) break;
        UseSuperAim();
        Spend(*kind);
        break;
    case Configurations::SUPERSWAP:
        if (!UseSuperSwap()) break;
        Spend(*kind);
        // Set only after the slot was opened; UseSuperSwap relies on it when there is no launcher
        // art.
        isBubbleQueue = true;
        break;
    default: UseProtection(*kind); break;
    }
}

bool BoosterManager::PutOverlay(int templateId, int effectId) {
    GameplayController* c = gamePlayController.get();
    const int state = c->State();
    Bubble* loaded = c->_loadedBubble.get();
    GameObject* showing = loaded ? loaded->ShowingPart.get() : nullptr;
    // Refuses before anything is changed, so the caller can leave the booster unspent. A bubble
    // that already carries a booster or lantern effect does not get a second one.
    if (state == GameplayController::USINGBOOSTER || state == GameplayController::USINGLANTERN || !showing) return false;
    int unused = -1;
    const GameObject* original = BubblePrefabManager::GetPrefab(templateId, unused);
    if (!original) return false;
    GameObject* overlay = GameObject::Instantiate(original, loaded->transform()->position());
    overlay->transform().SetParent(&showing->transform(), true);
    // Set after parenting, so the overlay ends with its template's local scale whatever the change
    // of parent did to it.
    overlay->transform().localScale = original->transform().localScale;
    if (templateId == BubbleId::DragonEgg) loaded->SetDragonPart(overlay);
    else loaded->SetRainbowPart(overlay);
    loaded->effectID = effectId;
    // Hides just the sprite. Deactivating the showing object would also hide the overlay, which is
    // now its child.
    if (SpriteRenderer* colour = BubbleTint::ShowingSprite(*loaded)) colour->SetVisible(false);
    // The eagles that a dragon egg lets loose are made with it, as for a shot of all four lanterns.
    if (templateId == BubbleId::DragonEgg)
        if (BoardEffects* effects = BoardEffects::Current()) effects->CreateBird();
    // This state makes a further PutOverlay return false while the booster is in use.
    c->SetState(GameplayController::USINGBOOSTER);
    // The highlight depends on the effect, so an aim already shown is worked out again with the
    // new one.
    if (c->IsSuperAim()) UpdateColor(loaded->ID, ShowingName(*loaded), effectId);
    return true;
}

void BoosterManager::UseSuperAim() {
    GameplayController* c = gamePlayController.get();
    c->PowerUp(2);
    c->SetIsSuperAim(true);
    // Highlights for the bubble already loaded, so the aim does not wait for the next one.
    if (const Bubble* loaded = c->_loadedBubble.get()) UpdateColor(loaded->ID, ShowingName(*loaded), loaded->effectID);
}

bool BoosterManager::UseSuperSwap() {
    SpriteRenderer* launcher = barrel.get();
    // Without launcher art the switch itself says whether the third slot is open.
    const bool open = launcher && !sprites.empty() ? launcher->spriteName() == sprites[0] : isBubbleQueue;
    // With the third slot already open there is nothing to gain, and false keeps the booster from
    // being spent.
    if (open) return false;
    if (launcher && !sprites.empty()) launcher->SetSpriteName(sprites[0]);
    gamePlayController->OpenPostWaitingSlot();
    return true;
}

void BoosterManager::UseProtection(const Kind& kind) {
    GameplayController* c = gamePlayController.get();
    // Spent up front because nothing below can refuse.
    Spend(kind);
    IBubbleBoard* board = c->board();
    switch (kind.item) {
    case Configurations::ANTI_DEATH:
        if (board) board->ResetBadBubbles(0, BubbleId::Death);
        // SetProtections takes all three flags at once, so the other two are passed with their
        // current values to keep them.
        c->SetProtections(c->isAntiBadboon, true, c->isAntiLaternDrain);
        break;
    case Configurations::ANTI_BADBOON:
        // The first argument goes with the second: 1 for a BubbleSubtype, 0 for a BubbleId as in
        // the other cases.
        if (board) board->ResetBadBubbles(1, BubbleSubtype::Badboon);
        c->SetProtections(true, c->isAntiDeath, c->isAntiLaternDrain);
        break;
    default:
        if (board) board->ResetBadBubbles(0, BubbleId::LanternDrain);
        c->SetProtections(c->isAntiBadboon, c->isAntiDeath, true);
        break;
    }
    // The button stays off after use until SetInteractable turns the bar on again.
    SetInteractableButton((this->*kind.button).get(), false);
}

void BoosterManager::SetActiveAntiBooster(int type) {
    // Calls add up: Death followed by Badboon leaves both protections showing. A type that matches
    // none, or whose button is not set, hides all three and brings the egg back.
    GameObject* shown = type == BubbleId::Death               ? antiDeath.get()
                        : type == BubbleSubtype::Badboon      ? antiBadboon.get()
                        : type == BubbleId::LanternDrain      ? antiLaternDrain.get()
                                                              : nullptr;
    if (shown) {
        // The slot is shared: a level with bad bubbles offers their protections instead of the egg.
        shown->SetActive(true);
        Show(dragonBubble.get(), false);
        return;
    }
    for (GameObject* protection : {antiDeath.get(), antiBadboon.get(), antiLaternDrain.get()}) Show(protection, false);
    Show(dragonBubble.get(), true);
}

void BoosterManager::SetInteractable(bool enable) {
    // Covers the whole table, so enabling also turns on a protection button that UseProtection had
    // switched off.
    for (const Kind& kind : kKinds) SetInteractableButton((this->*kind.button).get(), enable);
}

void BoosterManager::SetInteractableButton(GameObject* button, bool status) {
    if (Button* b = button ? button->GetComponent<Button>() : nullptr) b->SetInteractable(status);
}

void BoosterManager::UpdateColor(int id, const std::string& name, int effectId) {
    GameplayController* c = gamePlayController.get();
    IBubbleBoard* board = c ? c->board() : nullptr;
    if (const BubbleList* list = board ? board->GetBubbleList() : nullptr)
        SuperAimHighlight::Apply(*list, id, name, effectId);
}

void BoosterManager::ShowStorePopup() {
    if (CartController* store = shop.get()) store->OpenStorePopup();
}

void BoosterManager::ShowAddExtraBubblePopup() {
    if (CartController* store = shop.get()) store->ShowAddExtraBubblePopup();
}

bool BoosterManager::IsCoinStoreActive() const {
    const CartController* store = shop.get();
    return store && store->gameObject()->activeInHierarchy();
}

// The order matters: shop is dereferenced only after the first test has found it set.
bool BoosterManager::IsCoinStoreActiveAndEnabled() const { return IsCoinStoreActive() && shop->enabled(); }

void BoosterManager::moveTo(Vector3 destination, float duration, Vector3 manipulate) {
    // A new move replaces the one in progress, so two tweens never pull at once. This stops the
    // component's other routines as well.
    StopAllRoutines();
    StartRoutine(tweenTo(destination, duration, manipulate), "tweenTo");
}

Routine BoosterManager::tweenTo(Vector3 destination, float duration, Vector3 manipulate) {
    // The arguments are taken by value because the coroutine outlives the call that started it.
    // Without a moving queue it ends at once.
    if (MovingQueue* mover = movingQueue.get()) co_await mover->tweenTo(destination, duration, manipulate, {}, 0);
}
