#pragma once
#include "scenes/popups/PopupFrame.h"

class Button;

/// The rating prompt after a run of wins: rate now, later, or close.
struct RatePopup {
    PopupFrame frame;
    Button* rate = nullptr;
    Button* later = nullptr;

    static RatePopup Build(Transform* parent);
};
