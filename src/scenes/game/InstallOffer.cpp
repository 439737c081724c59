/*
 * Adds the install-for-coins offer to a popup. Place builds the app list under the given parent,
 * gives it a close button and connects the buttons to OpenList and CloseList. Each time the
 * component is enabled, OnEnable decides afresh whether the offer's button shows and closes a list
 * left open.
 */
#include "scenes/game/InstallOffer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "promotion/InstallAppController.h"
#include "promotion/QuorvelLib.h"
#include "scenes/popups/ButtonBinding.h"
#include "scenes/popups/PopupParts.h"
#include "scenes/promo/InstallAppPanel.h"

namespace {
constexpr float kCloseSize = 64;
}  // namespace

InstallOffer* InstallOffer::Place(Button* install, GameObject& popup, Transform& listParent) {
    auto* offer = popup.AddComponent<InstallOffer>();
    GameObject* list = InstallAppPanel::Build(&listParent)->gameObject();
    // Over the whole popup, its close where the popup's own stands, so one panel shows at a time.
    RectTransform::Of(list)->FillParent();
    Button* close = PopupParts::IconButton("Close", &list->transform(), "button_close", "", {}, kCloseSize);
    RectTransform* closeRect = RectTransform::Of(close->gameObject());
    // Both anchors on the top right corner pin the button there without stretching it. The offset
    // of -36 is half of 64 plus a gap of 4.
    closeRect->anchorMin = closeRect->anchorMax = {1, 1};
    closeRect->SetAnchoredPosition({-kCloseSize / 2 - 4, -kCloseSize / 2 - 4});
    BindWhileAlive(close, *offer, &InstallOffer::CloseList);
    offer->list = list;
    // Without an install button the list is still built, and OnEnable skips the button because the
    // reference stays null.
    if (install) {
        offer->button = install->gameObject();
        BindWhileAlive(install, *offer, &InstallOffer::OpenList);
    }
    return offer;
}

// The tests run in order: the client must exist before it is asked about its apps, and it isn't
// asked without a connection.
bool InstallOffer::Offered() {
    const QuorvelLib* lib = QuorvelLib::quorvelLib;
    return lib && QuorvelLib::IsInternetConnection() && lib->checkAllAppInstall();
}

void InstallOffer::OnEnable() {
    if (GameObject* b = button.get()) b->SetActive(Offered());
    CloseList();
}

void InstallOffer::OpenList() {
    if (GameObject* l = list.get()) l->SetActive(true);
}

void InstallOffer::CloseList() {
    if (GameObject* l = list.get()) l->SetActive(false);
}
