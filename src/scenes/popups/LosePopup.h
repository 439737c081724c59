#pragma once
#include "scenes/popups/PopupFrame.h"

class Button;
class Text;

/// The lose menu: the sad face, a line of comfort, the coin balance, and the home, invite and
/// retry buttons.
struct LosePopup {
    PopupFrame frame;
    Text* message = nullptr;
    Text* coins = nullptr;
    Button* home = nullptr;
    Button* invite = nullptr;
    Button* restart = nullptr;

    static LosePopup Build(Transform* parent);
};
