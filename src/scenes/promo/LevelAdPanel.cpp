/*
 * Builds the map's advertisement button and the panel it opens, both under one root that carries
 * LevelAdsController. The controller gets the objects it works with through its fields, and the
 * three buttons are bound to its methods.
 */
#include "scenes/promo/LevelAdPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "promotion/LevelAdsController.h"
#include "scenes/popups/ButtonBinding.h"
#include "scenes/popups/PopupParts.h"
#include "scenes/promo/PromoParts.h"

LevelAdsController* LevelAdPanel::Build(Transform* parent) {
    // The controller is on this root and not on the panel, so switching the panel off leaves the
    // controller and the open button active.
    GameObject* root = PopupParts::Rect("LevelAds", parent, {0, 0}, {480, 800})->gameObject();
    LevelAdsController* ads = root->AddComponent<LevelAdsController>();
    Button* open = PopupParts::IconButton("LevelAdsBtn", &root->transform(),
                                          "button_round_orange", "icon_play", {-180, 330}, 80);
    ads->levelAdsBtn = open->gameObject();
    BindWhileAlive(open, *ads, &LevelAdsController::PopupLevelAds);

    // Panel fills this in, so it has to run before the close button is bound below.
    Button* close = nullptr;
    GameObject* panel = PromoParts::Panel("LevelAdPanel", &root->transform(), "New Game", {430, 680}, &close);
    ads->levelAds = panel;
    ads->imageAds = PromoParts::WebPicture("Image", &panel->transform(), {0, 20}, {360, 480});
    ads->loading = PromoParts::Spinner(&panel->transform(), {0, 20}, 80);
    PopupButton download = PopupParts::WideButton("Download", &panel->transform(), "button_green", "Download", {0, -270}, {240, 80});
    ads->downloadBtn = download.button->gameObject();
    // Switched off separately from the panel, so opening the panel does not bring the button up by
    // itself.
    ads->downloadBtn->SetActive(false);
    BindWhileAlive(download.button, *ads, &LevelAdsController::HandleDownloadBtn);
    BindWhileAlive(close, *ads, &LevelAdsController::CloseLevelAds);
    panel->SetActive(false);
    return ads;
}
