#include "scenes/popups/PopupFrame.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/popups/PopupParts.h"

namespace {

// The band's art starts below the panel's rim and ends above its shadow line.
constexpr float kBandTop = 14;
constexpr float kBandBottom = 90;
constexpr float kCloseSize = 64;

}  // namespace

PopupFrame PopupFrame::Build(Transform* parent, const std::string& name, const std::string& title, Vector2 size,
                             bool withClose) {
    PopupFrame frame;
    frame.panel = PopupParts::Picture(name, parent, "panel_popup", {0, 0}, size, true);
    frame.panel->raycastTarget = true;  // presses on the panel do not fall through to the game
    frame.root = frame.panel->gameObject();
    frame.animator = frame.root->AddComponent<Animator>("popup");
    frame.animator->unscaledTime = true;  // popups open over a paused game
    const float bandCentre = -(kBandTop + kBandBottom) / 2;
    const float titleWidth = size.x - 2 * (kCloseSize + 8);
    frame.title = PopupParts::BoldLabel("Title", frame.content(), title, {0, bandCentre},
                                        {titleWidth, kBandBottom - kBandTop - 8}, 40);
    RectTransform* titleRect = frame.title->rectTransform();
    titleRect->anchorMin = titleRect->anchorMax = {0.5f, 1};
    titleRect->SetAnchoredPosition({0, bandCentre});
    if (withClose) {
        frame.close = PopupParts::IconButton("Close", frame.content(), "button_close", "", {0, 0}, kCloseSize);
        auto* closeRect = RectTransform::Of(frame.close->gameObject());
        closeRect->anchorMin = closeRect->anchorMax = {1, 1};
        closeRect->SetAnchoredPosition({-kCloseSize / 2 - 4, -kCloseSize / 2 - 4});
    }
    return frame;
}

Image* PopupFrame::ShowTitleArt(const std::string& sprite) const {
    RectTransform* label = title->rectTransform();
    Image* art = PopupParts::Picture("TitleArt", content(), sprite, {0, 0}, {0, 0});
    art->SetNativeSize();
    // Fitted into the label's box, keeping the picture's proportions.
    const Vector2 native = art->rectTransform()->size();
    const Vector2 box = label->size();
    const float fit = std::min(box.x / native.x, box.y / native.y);
    RectTransform* rect = art->rectTransform();
    rect->anchorMin = rect->anchorMax = label->anchorMin;
    rect->SetSize({native.x * fit, native.y * fit});
    rect->SetAnchoredPosition(label->anchoredPosition());
    // The label stays, hidden: the popup's text is still its title for whoever reads it.
    title->SetEnabled(false);
    return art;
}

void PopupFrame::Open() const {
    root->SetActive(true);
    animator->Play(kOpenState);
}

void PopupFrame::Hide() const { animator->Play(kHideState); }

Transform* PopupFrame::content() const { return &root->transform(); }

GameObject* PopupFrame::Closed() const {
    root->SetActive(false);
    return root;
}
