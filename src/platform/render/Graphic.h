#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"

/// Anything drawn: sprites, UI images and text. Animation clips tint it and swap its sprite
/// through this base.
class Graphic : public Component {
public:
    /// Tint multiplied into the drawing (white leaves it as drawn; alpha fades it).
    Color color = Color::White();
    /// Draw order: lower first; ties are drawn by depth, larger z first.
    int sortingOrder = 0;

    /// Shows the sprite of that name; false (and a visible placeholder) when the atlas lacks it.
    /// Graphics without a sprite (text) ignore it and answer false.
    virtual bool SetSpriteName(const std::string&) { return false; }
    /// The name of the shown sprite, empty when none.
    virtual std::string spriteName() const { return {}; }
};
