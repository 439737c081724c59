#pragma once
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

/// Optional outline and drop shadow that keep text readable over busy art. Widths and offsets
/// are fractions of the font size, so they mean the same on canvases and in the world.
struct TextStyle {
    bool outline = false;
    Color outlineColor = Color::Black();
    float outlineWidth = 0.08f;
    bool shadow = false;
    Color shadowColor{0, 0, 0, 0.5f};
    Vector2 shadowOffset{0.06f, -0.06f};
};
