/*
 * Builds two ad views, both switched off, under one root that fills the canvas, then on each
 * Update copies the client's ad state into them. Presses go the other way, from the buttons to the
 * client. The client is looked up at each press and each Update and never stored, so the view can
 * be built before there is one.
 */
#include "scenes/promo/HouseAdView.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "promotion/QuorvelLib.h"
#include "scenes/popups/PopupParts.h"
#include "scenes/promo/PromoParts.h"

namespace {

void ClickAd(bool interstitial) {
    if (QuorvelLib* lib = QuorvelLib::quorvelLib) lib->ClickAd(interstitial);
}

}  // namespace

HouseAdView* HouseAdView::Build(Canvas* canvas) {
    Transform* at = &canvas->gameObject()->transform();
    GameObject* root = GameObject::Create("HouseAds", at);
    RectTransform::Of(root)->FillParent();
    HouseAdView* view = root->AddComponent<HouseAdView>();

    // The strip is the banner's place; the picture keeps its shape inside it.
    Image* band = PopupParts::Picture("Banner", &root->transform(), "", {0, 0}, {480, kBannerHeight});
    // Both anchors sit at the middle of the root's bottom edge. Raised by half its height, 80 / 2
    // = 40, a strip with a centred pivot rests on that edge.
    RectTransform* rect = band->rectTransform();
    rect->anchorMin = rect->anchorMax = {0.5f, 0};
    rect->SetAnchoredPosition({0, kBannerHeight / 2});
    band->color = {0.13f, 0.09f, 0.06f, 0.9f};
    band->raycastTarget = true;
    band->gameObject()->AddComponent<Button>()->onClick.AddListener([] { ClickAd(false); });
    RawImage* strip = PromoParts::WebPicture("Picture", band->transform(), {0, 0}, {470, kBannerHeight - 8});
    PopupParts::Label("AdMark", band->transform(), "Ad", {-215, 24}, {40, 24}, 18)->color = {1, 1, 1, 0.8f};
    band->gameObject()->SetActive(false);
    view->banner = strip;

    // The zero size is a placeholder, since FillParent stretches the dimmer over the whole root.
    Image* dim = PopupParts::Picture("Interstitial", &root->transform(), "", {0, 0}, {0, 0});
    dim->rectTransform()->FillParent();
    dim->color = {0, 0, 0, 0.85f};
    dim->raycastTarget = true;  // nothing under the ad can be pressed
    RawImage* picture = PromoParts::WebPicture("Picture", dim->transform(), {0, 0}, {440, 660});
    picture->raycastTarget = true;
    // Only the picture counts as a click on the ad; the dimmer around it takes presses but has no
    // button.
    picture->gameObject()->AddComponent<Button>()->onClick.AddListener([] { ClickAd(true); });
    Button* close = PopupParts::IconButton("Close", dim->transform(), "button_close", "", {200, 340}, 64);
    close->onClick.AddListener([] {
        if (QuorvelLib* lib = QuorvelLib::quorvelLib) lib->CloseInterstitial();
    });
    dim->gameObject()->SetActive(false);
    view->interstitial = dim->gameObject();
    view->interstitialImage = picture;
    return view;
}

void HouseAdView::Update() {
    QuorvelLib* lib = QuorvelLib::quorvelLib;
    // Stands in when there is no client, so both views below need no separate case. It must
    // outlive the reference bound to it on the next line.
    const HouseAds empty;
    const HouseAds& ads = lib ? lib->ads : empty;
    if (RawImage* strip = banner.get()) {
        // The stored reference is the inner picture, so the strip to switch is its direct parent.
        // An object put between the two would be switched in its place.
        GameObject* band = strip->transform()->parent()->gameObject();
        // The banner also needs its picture before it shows; the interstitial goes by onScreen
        // alone.
        const bool on = ads.banner.onScreen && ads.banner.picture;
        if (band->activeSelf() != on) band->SetActive(on);
        strip->picture = ads.banner.picture;
    }
    if (GameObject* full = interstitial.get()) {
        const bool on = ads.interstitial.onScreen;
        if (full->activeSelf() != on) full->SetActive(on);
        if (RawImage* picture = interstitialImage.get()) picture->picture = ads.interstitial.picture;
    }
}
