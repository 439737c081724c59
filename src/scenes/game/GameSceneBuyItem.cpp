/*
 * Offers one store item over paused play in two halves. Show fills the popup from StoreItemArt and
 * the given price, pauses the controller and opens the popup; Answer plays the hide state and
 * leaves the rest to a callback after POPUP_DELAY_TIME. That callback closes the popup, resumes
 * play and, for a purchase, passes the item and price to the bottle, which does the buying.
 */
#include "scenes/game/GameSceneBuyItem.h"

#include "gameplay/GameplayController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "powerups/Bottle.h"
#include "scenes/popups/PopupFrame.h"
#include "scenes/popups/StoreItemArt.h"

namespace {

void PlayState(GameObject* obj, const char* state) {
    if (Animator* a = obj ? obj->GetComponent<Animator>() : nullptr) a->Play(state);
}

}  // namespace

std::string GameSceneBuyItem::DescriptionOf(int item) {
    const std::string name = StoreItemArt::Name(item);
    // An item without a name gets an empty description, not a sentence with a hole in it.
    if (name.empty()) return {};
    std::string line = "Fill the ";  // appended piece by piece, as g++ 12's -Wrestrict needs
    line += name;
    line += " at once";
    return line;
}

bool GameSceneBuyItem::Show(int item, int itemPrice) {
    GameObject* shown = popup.get();
    // Tested before anything is written, so a refused call leaves the open offer's item and price
    // as they were.
    if (!shown || m_shown) return false;
    m_item = item;
    m_price = itemPrice;
    if (Image* i = icon.get()) i->SetSpriteName(StoreItemArt::Icon(item));
    if (Text* t = desc.get()) t->text = DescriptionOf(item);
    if (Text* t = price.get()) t->text = std::to_string(itemPrice);
    if (GameplayController* c = play.get()) c->SetPaused(true);  // no aim or shot through the popup
    GameplayController::PlaySound("popup_appear");
    if (GameObject* back = PopupBackground.get()) back->SetActive(true);
    shown->SetActive(true);
    PlayState(shown, PopupFrame::kOpenState);
    m_shown = true;
    return true;
}

void GameSceneBuyItem::Answer(bool buy) {
    if (!m_shown) return;  // one answer per offer, however often the buttons are pressed
    m_shown = false;
    GameplayController::PlaySound("button_release");
    PlayState(popup.get(), PopupFrame::kHideState);
    Invoke(
        [this, buy] {
            if (GameObject* shown = popup.get()) shown->SetActive(false);
            if (GameObject* back = PopupBackground.get()) back->SetActive(false);
            if (GameplayController* c = play.get()) c->SetPaused(false);
            if (Bottle* b = bottle.get(); b && buy) b->BuyLanternFill(m_item, m_price);
        },
        POPUP_DELAY_TIME, "AnswerBuyItem");
}
