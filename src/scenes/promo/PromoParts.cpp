/*
 * Makes the pieces that the promotion panels share, each placed under the parent it is given. The
 * caller gets a pointer to each piece, to fill it, hide it or bind it later.
 */
#include "scenes/promo/PromoParts.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "scenes/popups/PopupParts.h"

RawImage* PromoParts::WebPicture(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    GameObject* obj = GameObject::Create(name, parent);
    RectTransform* rect = RectTransform::Of(obj);
    rect->SetSize(size);
    rect->SetAnchoredPosition(position);
    RawImage* image = obj->AddComponent<RawImage>();
    image->color = {0.82f, 0.78f, 0.72f, 1};
    // Off so that a picture does not take presses meant for what lies under it. HouseAdView turns
    // it on again for the interstitial, whose picture is a button.
    image->raycastTarget = false;
    return image;
}

GameObject* PromoParts::Spinner(Transform* parent, Vector2 position, float size) {
    Image* spinner = PopupParts::Picture("Loading", parent, "loading_spinner", position, {size, size});
    spinner->raycastTarget = false;
    return spinner->gameObject();
}

GameObject* PromoParts::Panel(const std::string& name, Transform* parent, const std::string& title, Vector2 size,
                              Button** close) {
    // The header is placed from the panel's size. For 470 by 760 the top edge is at 380, the
    // ribbon's centre at 370, the title's at 376 and the close button's at (215, 360).
    Image* frame = PopupParts::Picture(name, parent, "panel_popup", {0, 0}, size, true);
    Transform* at = frame->transform();
    PopupParts::Picture("Ribbon", at, "panel_header_ribbon", {0, size.y / 2 - 10}, {360, 90});
    PopupParts::BoldLabel("Title", at, title, {0, size.y / 2 - 4}, {300, 50}, 34);
    Button* button = PopupParts::IconButton("Close", at, "button_close", "", {size.x / 2 - 20, size.y / 2 - 20}, 64);
    // The button is made in either case; a caller that does not want the pointer may pass null.
    if (close) *close = button;
    return frame->gameObject();
}

// Art and text hang under one object, so a single switch shows or hides both.
GameObject* PromoParts::EmptyNote(Transform* parent, Vector2 position) {
    RectTransform* note = PopupParts::Rect("EmptyNote", parent, position, {400, 420});
    PopupParts::Picture("Art", note->transform(), "home_button_more_apps", {0, 80}, {220, 220});
    PopupParts::Label("Text", note->transform(), "No games to show right now.\nCome back later!", {0, -110}, {380, 110}, 30);
    note->gameObject()->SetActive(false);
    return note->gameObject();
}
