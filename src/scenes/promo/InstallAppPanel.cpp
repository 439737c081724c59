/*
 * Builds the frame of the install list, the viewport with the parent for its rows, and one row
 * template, and hands the last two to InstallAppController. The controller sits on the frame's own
 * object, so the panel is opened by switching that object on. It is returned switched off.
 */
#include "scenes/promo/InstallAppPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "promotion/InstallAppController.h"
#include "promotion/InstallAppItem.h"
#include "scenes/popups/PopupParts.h"
#include "scenes/promo/PromoParts.h"

namespace {

/// Where the first row stands from the panel's centre.
constexpr float kFirstRow = 150;

// Makes the template for one app's row. The texts are empty and the icon slot has no picture, and
// InstallAppItem keeps pointers to the parts that differ from app to app.
GameObject* BuildRow() {
    GameObject* row = GameObject::CreateTemplate("InstallRow");
    RectTransform::Of(row)->SetSize({420, 88});
    Image* frame = row->AddComponent<Image>();
    frame->SetSpriteName("frame_item_row");
    frame->type = ImageType::Sliced;
    InstallAppItem* item = row->AddComponent<InstallAppItem>();
    Transform* in = &row->transform();
    item->icon = PromoParts::WebPicture("Icon", in, {-161, 1}, {78, 74});
    // The spinner shares the icon's place, so it has to be hidden once the picture is there.
    item->Loading = PromoParts::Spinner(in, {-160, 0}, 44);
    item->appname = PopupParts::Label("Name", in, "", {-60, 16}, {112, 30}, 22);
    item->appname->alignment = TextAlignment::Left;
    item->description = PopupParts::Label("Description", in, "", {-60, -16}, {112, 26}, 14);
    item->description->alignment = TextAlignment::Left;
    item->coin = PopupParts::CoinAmount("Coin", in, "", {58, 0}, 30);
    // The row reaches 210 either side of its centre. The button spans 95 to 205 and the name -116
    // to -4, which leaves the middle for the coin amount, so widening one part means moving its
    // neighbours.
    PopupButton get = PopupParts::WideButton("Get", in, "button_green", "Install", {150, 0}, {110, 60});
    item->GetButton = get.button;
    return row;
}

}  // namespace

InstallAppController* InstallAppPanel::Build(Transform* parent) {
    Image* frame = PopupParts::Picture("InstallApps", parent, "panel_popup", {0, 0}, {460, 560}, true);
    PopupParts::BoldLabel("Title", frame->transform(), "Install For Coins", {0, 250}, {360, 50}, 32);
    InstallAppController* list = frame->gameObject()->AddComponent<InstallAppController>();
    // The list is placed at a fixed height once built: its viewport sits that far above the
    // first row, so that rows start under the title.
    RectTransform* view = PopupParts::Rect("Viewport", frame->transform(), {0, kFirstRow - InstallAppController::kListHeight}, {420, 10});
    // Starts on the viewport's centre, at 150 - kListHeight in the panel. Raised by kListHeight,
    // it comes to 150, whatever that constant is.
    list->ListParent = PopupParts::Rect("Rows", view->transform(), {0, 0}, {420, 10});
    list->ItemPrefab = BuildRow();
    frame->gameObject()->SetActive(false);
    return list;
}
