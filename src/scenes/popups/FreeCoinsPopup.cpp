#include "scenes/popups/FreeCoinsPopup.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/popups/PopupParts.h"

namespace {

struct OfferLook {
    const char* icon;
    const char* name;
    int coins;
};
constexpr OfferLook kOffers[FreeCoinsPopup::kOfferCount] = {
    {"icon_rate", "Rate App", 50}, {"icon_play", "Watch Video", 10}, {"icon_play", "Watch Video", 20},
    {"icon_plus", "Install App", 30}};

constexpr float kOfferTop = 50;
constexpr float kOfferStep = 92;

FreeCoinOffer AddOffer(Transform* at, int index) {
    const OfferLook& look = kOffers[index];
    const float y = kOfferTop - kOfferStep * static_cast<float>(index);
    PopupButton row = PopupParts::WideButton("Offer" + std::to_string(index + 1), at, "frame_item_row", "", {0, y},
                                             {420, 84});
    row.button->pressedSprite.clear();  // the row has no pressed art: it darkens and shrinks
    Transform* in = row.button->transform();
    PopupParts::Picture("Icon", in, look.icon, {-158, 1}, {44, 44})->color = PopupParts::kInk;
    PopupParts::Picture("CoinIcon", in, "coin_stack_small", {180, 2}, {48, 48});
    PopupParts::Picture("Done", in, "checkmark", {180, 2}, {44, 44})->gameObject()->SetActive(false);
    Transform* info = PopupParts::Rect("Info", in, {20, 0}, {300, 70})->transform();
    FreeCoinOffer offer;
    offer.button = row.button;
    // The bare number, as the store writes it when the offers arrive, in the ink of the row's
    // other text: the light label of the buttons did not stand out from the light row. It ends
    // before the coin stack and starts clear of the description's line.
    offer.coin = PopupParts::Label("Coin", info, std::to_string(look.coins), {94, 1}, {48, 36}, 28);
    offer.coin->alignment = TextAlignment::Right;
    offer.name = PopupParts::Label("Name", info, look.name, {-15, 13}, {220, 32}, 26);
    offer.name->alignment = TextAlignment::Left;
    // Narrower than the name: the line ends clear of the reward's number, however long.
    offer.description =
        PopupParts::Label("Description", info, FreeCoinsPopup::Description(look.name, look.coins), {-30, -15},
                          {190, 24}, 20);
    offer.description->alignment = TextAlignment::Left;
    return offer;
}

GameObject* AddWaitingCover(Transform* at) {
    Image* cover = PopupParts::Picture("Waiting", at, "", {0, 0}, {0, 0});
    cover->rectTransform()->FillParent();
    cover->color = {0.1f, 0.06f, 0.02f, 0.6f};
    cover->raycastTarget = true;  // nothing under it can be pressed twice while it waits
    PopupParts::Picture("Spinner", cover->transform(), "loading_spinner", {0, 30}, {90, 90});
    PopupParts::BoldLabel("Message", cover->transform(), "Please wait...", {0, -50}, {320, 50}, 34);
    cover->gameObject()->SetActive(false);
    return cover->gameObject();
}

}  // namespace

std::string FreeCoinsPopup::Description(const std::string& name, int coins) {
    return name + " to get " + std::to_string(coins) + " coins";
}

FreeCoinsPopup FreeCoinsPopup::Build(Transform* parent) {
    FreeCoinsPopup popup;
    popup.frame = PopupFrame::Build(parent, "GetFreeCoinPopup", "Free Coins", {460, 640}, true);
    Transform* at = popup.frame.content();
    PopupParts::Picture("Gift", at, "free_coins_gift", {0, 155}, {133, 126});
    for (int i = 0; i < kOfferCount; ++i) popup.offers[i] = AddOffer(at, i);
    popup.noOffers = PopupParts::Label("NoOffers", at, "No free coins right now.\nCome back later!", {0, -40},
                                       {380, 90}, 28);
    popup.noOffers->gameObject()->SetActive(false);
    popup.waiting = AddWaitingCover(at);
    return popup;
}
