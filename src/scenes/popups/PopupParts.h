#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class CustomToggle;
class Transform;

/// A button of a popup with the label on its face (null when it has none).
struct PopupButton {
    Button* button = nullptr;
    Text* label = nullptr;
};

/// The small pieces every popup is made of, in reference pixels: rectangles, images, labels in
/// the game's font, buttons that swap to their "_pressed" art, coin amounts and on/off switches.
/// Positions are offsets from the parent's centre unless an anchor is given.
class PopupParts {
public:
    /// Cream letters with a brown depth: titles and big numbers on coloured art.
    static constexpr Color kLight{1, 0.97f, 0.86f, 1};
    static constexpr Color kLightDepth{0.42f, 0.2f, 0.06f, 1};
    /// Dark brown for body text on the cream panel.
    static constexpr Color kInk{0.36f, 0.2f, 0.09f, 1};

    /// An empty rectangle of that size centred at `position` from the anchor point.
    static RectTransform* Rect(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                               Vector2 anchor = {0.5f, 0.5f});
    /// An image of an atlas sprite; nine-sliced when `sliced`.
    static Image* Picture(const std::string& name, Transform* parent, const std::string& sprite,
                          Vector2 position, Vector2 size, bool sliced = false);
    /// A label that shrinks to fit its rectangle, in ink colour without depth.
    static Text* Label(const std::string& name, Transform* parent, const std::string& text, Vector2 position,
                       Vector2 size, float fontSize);
    /// A light label with the three-dimensional depth, for titles and numbers on buttons.
    static Text* BoldLabel(const std::string& name, Transform* parent, const std::string& text,
                           Vector2 position, Vector2 size, float fontSize);
    /// A nine-sliced button on `sprite` (pressed look: `sprite` + "_pressed") with a bold label,
    /// and an icon left of the label when `icon` is not empty.
    static PopupButton WideButton(const std::string& name, Transform* parent, const std::string& sprite,
                                  const std::string& text, Vector2 position, Vector2 size,
                                  const std::string& icon = "");
    /// A round or square button drawn by one sprite, with an optional icon on it.
    static Button* IconButton(const std::string& name, Transform* parent, const std::string& sprite,
                              const std::string& icon, Vector2 position, float size);
    /// A coin icon with the amount to its right; returns the amount's text.
    static Text* CoinAmount(const std::string& name, Transform* parent, const std::string& amount,
                            Vector2 position, float height, bool light = false);
    /// The dark balance bar with its own coin at the left and the light amount beside it;
    /// returns the amount's text.
    static Text* CoinPanel(const std::string& name, Transform* parent, const std::string& amount,
                           Vector2 position, float width = 200);
    /// A wide button whose label is a coin and a price ("Buy 40" style); returns the label.
    static PopupButton PriceButton(const std::string& name, Transform* parent, const std::string& sprite,
                                   const std::string& price, Vector2 position, Vector2 size);
    /// Three star slots ("Star1".."Star3") at the spots and sizes given, each with its lit star
    /// as child "On", built switched off; the lit stars are written to `lit`.
    static void Stars(Transform* parent, const Vector2 (&spots)[3], const float (&sizes)[3], Image* (&lit)[3]);
    /// The on/off switch: children "On" and "Off" with the switch art, starting on.
    static CustomToggle* Switch(const std::string& name, Transform* parent, Vector2 position);
};
