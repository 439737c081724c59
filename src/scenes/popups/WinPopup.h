#pragma once
#include "scenes/popups/PopupFrame.h"

class Button;
class Image;
class Text;

/// The win menu: three stars that the win sequence lights one by one (built switched off), the
/// score, the coin balance, and the home, restart and next-level buttons.
struct WinPopup {
    PopupFrame frame;
    Image* stars[3] = {};
    Text* score = nullptr;
    Text* coins = nullptr;
    Button* home = nullptr;
    Button* restart = nullptr;
    Button* next = nullptr;

    static WinPopup Build(Transform* parent);
};
