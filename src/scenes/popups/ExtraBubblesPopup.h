#pragma once
#include <string>

#include "scenes/popups/PopupFrame.h"

class Button;
class Text;

/// The offer of ten more bubbles when the supply runs out. The line about the kits still to
/// save is child `kDescriptionChild` of the popup, where the store writes it; `price` is the
/// buy button's label.
struct ExtraBubblesPopup {
    static constexpr int kDescriptionChild = 7;

    PopupFrame frame;
    Text* description = nullptr;
    Text* price = nullptr;
    Text* coins = nullptr;
    Button* buy = nullptr;

    static ExtraBubblesPopup Build(Transform* parent);
};
