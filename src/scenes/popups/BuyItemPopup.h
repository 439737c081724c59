#pragma once
#include "scenes/popups/PopupFrame.h"

class Button;
class Image;
class Text;

/// The purchase of one booster or lantern fill: its icon, what it does and its price. The
/// store fills `icon`, `desc` and `price` for the item offered.
struct BuyItemPopup {
    PopupFrame frame;
    Image* icon = nullptr;
    Text* desc = nullptr;
    Text* price = nullptr;
    Button* buy = nullptr;

    static BuyItemPopup Build(Transform* parent);
};
