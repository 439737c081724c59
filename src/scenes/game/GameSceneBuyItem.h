#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Bottle;
class GameplayController;
class Image;
class Text;

/// The game scene's offer of one store item during play (a lantern fill, from a tap on a lantern
/// that is not full): the buy-item popup over the dimmed, paused play. Buy pays the price from
/// the stored coin balance and fills the lantern; without enough coins, or closed, the popup
/// only closes. It lives on an object that stays on, so its answer outlives the popup.
class GameSceneBuyItem : public Behaviour<GameSceneBuyItem> {
public:
    /// The steps of a popup's hide animation.
    static constexpr float POPUP_DELAY_TIME = 0.55f;

    Ref<GameplayController> play;
    Ref<Bottle> bottle;
    ObjectRef popup, PopupBackground;
    Ref<Image> icon;
    Ref<Text> desc, price;

    /// Fills the popup for the item and opens it; false without a popup or while it is open.
    bool Show(int item, int itemPrice);
    /// The buy button.
    void Buy() { Answer(true); }
    /// The close button and the back key.
    void Close() { Answer(false); }
    /// True from Show until the player answers.
    bool IsShown() const { return m_shown; }

    /// The popup's line for a store item.
    static std::string DescriptionOf(int item);

private:
    bool m_shown = false;
    int m_item = -1, m_price = 0;

    void Answer(bool buy);
};
