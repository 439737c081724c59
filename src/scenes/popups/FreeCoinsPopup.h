#pragma once
#include "scenes/popups/PopupFrame.h"

class Button;
class GameObject;
class Text;

/// One way to earn coins. The offer button keeps its texts in child 3, in the order coin,
/// name, description, which is where the store writes them.
struct FreeCoinOffer {
    Button* button = nullptr;
    Text* coin = nullptr;
    Text* name = nullptr;
    Text* description = nullptr;
};

/// The free coins: rate the app, two videos and an app to install; `waiting` covers the panel
/// while a video reward is on its way (built switched off).
struct FreeCoinsPopup {
    static constexpr int kOfferCount = 4;
    static constexpr int kRateApp = 0, kVideo1 = 1, kVideo2 = 2, kInstallApp = 3;
    /// Index of the child of an offer button that holds its texts.
    static constexpr int kInfoChild = 3;

    PopupFrame frame;
    FreeCoinOffer offers[kOfferCount];
    GameObject* waiting = nullptr;
    /// "No free coins right now", over the offers' place (built switched off).
    Text* noOffers = nullptr;

    static FreeCoinsPopup Build(Transform* parent);
    /// "<name> to get <coins> coins": the line under an offer's name.
    static std::string Description(const std::string& name, int coins);
};
