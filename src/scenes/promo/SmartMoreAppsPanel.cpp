/*
 * Builds a promotion panel with a column of picture rows and wires it to its controller. Build
 * makes the panel, switches it off, adds the controller, then hands it the slots from top to
 * bottom and the note for an empty list. Every row starts hidden, with its spinner and button off
 * too, so nothing shows until other code switches it on.
 */
#include "scenes/promo/SmartMoreAppsPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "promotion/SmartMoreAppItem.h"
#include "promotion/SmartMoreAppsController.h"
#include "scenes/popups/ButtonBinding.h"
#include "scenes/popups/PopupParts.h"
#include "scenes/promo/PromoParts.h"

namespace {

constexpr float kSlotStep = 205;

SmartMoreAppItem* BuildSlot(Transform* parent, int index) {
    // Rows go down from y 200: slot 0 at 200, slot 1 at -5, slot 2 at -210. With frames 190 high,
    // the step of 205 leaves a gap of 15.
    const float y = 200 - kSlotStep * static_cast<float>(index);
    Image* frame = PopupParts::Picture("Slot" + std::to_string(index), parent, "frame_item_row", {0, y}, {420, 190}, true);
    SmartMoreAppItem* slot = frame->gameObject()->AddComponent<SmartMoreAppItem>();
    Transform* in = frame->transform();
    // Over the row art's own icon place, which would peek out beside a smaller picture.
    slot->imageAds = PromoParts::WebPicture("Image", in, {-78, 0}, {256, 172});
    slot->loading = PromoParts::Spinner(in, {-78, 0}, 56);
    slot->loading->SetActive(false);
    PopupButton get = PopupParts::WideButton("Download", in, "button_green", "Get", {125, 0}, {130, 70});
    slot->downloadBtn = get.button->gameObject();
    BindWhileAlive(get.button, *slot, &SmartMoreAppItem::OnClickItem);
    slot->downloadBtn->SetActive(false);
    frame->gameObject()->SetActive(false);
    return slot;
}

}  // namespace

SmartMoreAppsController* SmartMoreAppsPanel::Build(Transform* parent) {
    Button* close = nullptr;
    GameObject* panel = PromoParts::Panel("SmartMoreAppPanel", parent, "You May Like", {460, 740}, &close);
    // Off before the controller is added: its first switching-on is the one that fills the slots.
    panel->SetActive(false);
    SmartMoreAppsController* smart = panel->AddComponent<SmartMoreAppsController>();
    for (int i = 0; i < kSlots; ++i) smart->itemList.emplace_back(BuildSlot(&panel->transform(), i));
    smart->emptyNote = PromoParts::EmptyNote(&panel->transform(), {0, 40});
    // The handler keeps a Ref and asks it at each click, so it does nothing once the Ref gives
    // null.
    if (close) close->onClick.AddListener([obj = Ref<GameObject>(panel)] {
            if (GameObject* p = obj.get()) p->SetActive(false);
        });
    return smart;
}
