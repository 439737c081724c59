#pragma once
#include "scenes/popups/PopupFrame.h"

class Button;
class Image;
class Text;

/// One booster offered before a level: tap the slot to buy it.
struct BoosterOffer {
    Button* buy = nullptr;
    Image* icon = nullptr;
    Text* desc = nullptr;
    Text* price = nullptr;
};

/// The map's play dialog: the level, its best stars (built switched off), two booster offers,
/// the coin balance with the free-coins button, and Play.
struct PlayDialogPopup {
    PopupFrame frame;
    Text* level = nullptr;
    Image* stars[3] = {};
    BoosterOffer offers[2];
    Text* coins = nullptr;
    Button* freeCoins = nullptr;
    Button* play = nullptr;

    static PlayDialogPopup Build(Transform* parent);
    /// Shows an item of the store in an offer: its icon and price (the description is the map's).
    static void ShowItem(const BoosterOffer& offer, int item);
};
