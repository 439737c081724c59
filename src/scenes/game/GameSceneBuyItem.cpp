#include "scenes/game/GameSceneBuyItem.h"

#include "gameplay/GameplayController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "powerups/Bottle.h"
#include "scenes/game/GameSceneModal.h"
#include "scenes/popups/StoreItemArt.h"

std::string GameSceneBuyItem::DescriptionOf(int item) {
    const std::string name = StoreItemArt::Name(item);
    if (name.empty()) return {};
    std::string line = "Fill the ";  // appended piece by piece, as g++ 12's -Wrestrict needs
    line += name;
    line += " at once";
    return line;
}

bool GameSceneBuyItem::Show(int item, int itemPrice) {
    GameObject* shown = popup.get();
    if (!shown || m_shown) return false;
    m_item = item;
    m_price = itemPrice;
    if (Image* i = icon.get()) i->SetSpriteName(StoreItemArt::Icon(item));
    if (Text* t = desc.get()) t->text = DescriptionOf(item);
    if (Text* t = price.get()) t->text = std::to_string(itemPrice);
    if (GameplayController* c = play.get()) c->SetPaused(true);  // no aim or shot through the popup
    GameSceneModal::Open(shown, PopupBackground.get());
    m_shown = true;
    return true;
}

void GameSceneBuyItem::Answer(bool buy) {
    if (!m_shown) return;  // one answer per offer, however often the buttons are pressed
    m_shown = false;
    GameSceneModal::Close(
        *this, popup, PopupBackground,
        [this, buy] {
            if (GameplayController* c = play.get()) c->SetPaused(false);
            if (Bottle* b = bottle.get(); b && buy) b->BuyLanternFill(m_item, m_price);
        },
        "AnswerBuyItem");
}
