/*
 * Makes the pieces popups are assembled from, each as a new object under the given parent. Rect
 * creates and places the object, Picture and the label makers add one component to it, and the
 * buttons, coin displays, stars and switch are composed from those. Pictures ignore presses unless
 * the caller turns raycasts on, as the button makers do. Sizes inside a button or coin amount are
 * derived from its height, so a part keeps its proportions when scaled.
 */
#include "scenes/popups/PopupParts.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/audio/CustomToggle.h"

namespace {

// Best fit may shrink a text from its given size down to this and no further, so a longer text
// needs a larger rectangle.
constexpr float kMinFontSize = 12;

Text* AddText(RectTransform* rect, const std::string& text, float fontSize) {
    Text* label = rect->gameObject()->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bestFit = true;
    label->minFontSize = kMinFontSize;
    return label;
}

}  // namespace

RectTransform* PopupParts::Rect(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                                Vector2 anchor) {
    // Both anchors sit on one point, so the size delta is the full size and does not follow the
    // parent's. The anchors are set before the position because the position is measured from
    // them.
    auto* rect = RectTransform::Of(GameObject::Create(name, parent));
    rect->anchorMin = rect->anchorMax = anchor;
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return rect;
}

Image* PopupParts::Picture(const std::string& name, Transform* parent, const std::string& sprite,
                           Vector2 position, Vector2 size, bool sliced) {
    Image* image = Rect(name, parent, position, size)->gameObject()->AddComponent<Image>();
    image->SetSpriteName(sprite);
    // Off by default, so icons and art lying on a button do not take the press meant for it.
    image->raycastTarget = false;
    if (sliced) image->type = ImageType::Sliced;
    return image;
}

Text* PopupParts::Label(const std::string& name, Transform* parent, const std::string& text, Vector2 position,
                        Vector2 size, float fontSize) {
    Text* label = AddText(Rect(name, parent, position, size), text, fontSize);
    label->color = kInk;
    return label;
}

Text* PopupParts::BoldLabel(const std::string& name, Transform* parent, const std::string& text,
                            Vector2 position, Vector2 size, float fontSize) {
    Text* label = AddText(Rect(name, parent, position, size), text, fontSize);
    label->color = kLight;
    // Kept on one line: a long title or number shrinks instead of breaking.
    label->wrap = false;
    label->SetThreeD(kLightDepth);
    return label;
}

PopupButton PopupParts::WideButton(const std::string& name, Transform* parent, const std::string& sprite,
                                   const std::string& text, Vector2 position, Vector2 size,
                                   const std::string& icon) {
    Image* face = Picture(name, parent, sprite, position, size, true);
    face->raycastTarget = true;
    PopupButton made;
    made.button = face->gameObject()->AddComponent<Button>();
    // The pressed name is set without checking that such art exists; a caller whose sprite has
    // none clears it afterwards, as the free coins rows do.
    made.button->pressedSprite = sprite + "_pressed";
    // The art's face sits above its lower rim, so the label is lifted a little off the centre.
    const float lift = size.y * 0.05f;
    // For a 182 by 80 button with an icon, the icon is 40 wide and spans -73 to -33. The label
    // moves 26 right and is 182 - 36 - 52 = 94 wide, spanning -21 to 73: 12 from the icon and 18
    // from the right edge. Without an icon the label is centred and 146 wide.
    const float iconSize = size.y * 0.5f;
    float labelLeft = 0;
    if (!icon.empty()) {
        Picture("Icon", face->transform(), icon, {-size.x / 2 + 18 + iconSize / 2, lift}, {iconSize, iconSize});
        labelLeft = iconSize + 12;
    }
    // With an empty text the returned label stays null, so callers must not write to it;
    // PriceButton relies on this to put its own there.
    if (!text.empty()) {
        const Vector2 labelSize{size.x - 36 - labelLeft, size.y * 0.52f};
        made.label = BoldLabel("Label", face->transform(), text, {labelLeft / 2, lift}, labelSize, size.y * 0.4f);
    }
    return made;
}

Button* PopupParts::IconButton(const std::string& name, Transform* parent, const std::string& sprite,
                               const std::string& icon, Vector2 position, float size) {
    Image* face = Picture(name, parent, sprite, position, {size, size});
    face->raycastTarget = true;
    auto* button = face->gameObject()->AddComponent<Button>();
    button->pressedSprite = sprite + "_pressed";
    // The icon takes 56% of the face and is raised by 3% of its size.
    if (!icon.empty()) Picture("Icon", face->transform(), icon, {0, size * 0.03f}, {size * 0.56f, size * 0.56f});
    return button;
}

Text* PopupParts::CoinAmount(const std::string& name, Transform* parent, const std::string& amount,
                             Vector2 position, float height, bool light) {
    RectTransform* group = Rect(name, parent, position, {height * 4, height});
    Image* coin = Picture("Coin", group->transform(), "coin", {height / 2, 0}, {height, height});
    // Picture placed the coin from the group's centre. Moving the anchor to the left edge changes
    // what the offset means, so the position is set again: half a coin in from that edge.
    coin->rectTransform()->anchorMin = coin->rectTransform()->anchorMax = {0, 0.5f};
    coin->rectTransform()->SetAnchoredPosition({height / 2, 0});
    // At height 40 the group spans -80 to 80, the coin -80 to -40 and the text -32 to 80, a gap of
    // 8.
    RectTransform* textRect = Rect("Amount", group->transform(), {height * 0.6f, 0}, {height * 2.8f, height});
    Text* text = AddText(textRect, amount, height * 0.72f);
    text->alignment = TextAlignment::Left;
    text->wrap = false;
    text->color = light ? kLight : kInk;
    if (light) text->SetThreeD(kLightDepth);
    return text;
}

Text* PopupParts::CoinPanel(const std::string& name, Transform* parent, const std::string& amount,
                            Vector2 position, float width) {
    constexpr float kHeight = 60, kCoinWidth = 62;
    Image* panel = Picture(name, parent, "coin_counter_panel", position, {width, kHeight}, true);
    // The coin is part of the panel's art, so the text keeps out of its 62 units. At the default
    // width of 200 the text is 122 wide, centred at 33, and spans -28 to 94.
    const float textWidth = width - kCoinWidth - 16;
    Text* text = BoldLabel("Amount", panel->transform(), amount, {kCoinWidth / 2 + 2, 2}, {textWidth, 40}, 34);
    text->alignment = TextAlignment::Center;
    return text;
}

PopupButton PopupParts::PriceButton(const std::string& name, Transform* parent, const std::string& sprite,
                                    const std::string& price, Vector2 position, Vector2 size) {
    PopupButton made = WideButton(name, parent, sprite, "", position, size);
    // The coin and price take twice the button's height in width, whatever the button's own width:
    // at height 80 the group is 160 wide and spans -64 to 96.
    const float coinSize = size.y * 0.5f;
    made.label = CoinAmount("Price", made.button->transform(), price, {coinSize * 0.4f, size.y * 0.05f}, coinSize, true);
    return made;
}

void PopupParts::Stars(Transform* parent, const Vector2 (&spots)[3], const float (&sizes)[3], Image* (&lit)[3]) {
    for (int i = 0; i < 3; ++i) {
        const Vector2 size{sizes[i], sizes[i]};
        Image* slot = Picture("Star" + std::to_string(i + 1), parent, "star_big_off", spots[i], size);
        // The lit star lies over the unlit one as its child, so switching it on covers the empty
        // slot and switching it off shows the slot again.
        lit[i] = Picture("On", slot->transform(), "star_big_on", {0, 0}, size);
        lit[i]->gameObject()->SetActive(false);
    }
}

CustomToggle* PopupParts::Switch(const std::string& name, Transform* parent, Vector2 position) {
    RectTransform* rect = Rect(name, parent, position, {124, 64});
    // Added directly and not through Picture, which would turn raycasts off and leave the switch
    // deaf to taps.
    Image* hit = rect->gameObject()->AddComponent<Image>();
    hit->color = Color::Clear();  // only catches the taps; the art is in the children
    auto* toggle = rect->gameObject()->AddComponent<CustomToggle>();
    toggle->OnGroup = Picture("On", rect->transform(), "toggle_on", {0, 0}, {124, 64})->gameObject();
    toggle->OffGroup = Picture("Off", rect->transform(), "toggle_off", {0, 0}, {124, 64})->gameObject();
    // Both pictures fill the same place, so one of them has to be off; the switch starts with "On"
    // showing.
    toggle->OffGroup->SetActive(false);
    return toggle;
}
