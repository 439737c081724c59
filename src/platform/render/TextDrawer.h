#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Transform.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextStyle.h"

class DrawContext;
class DrawRecord;

/// Draws laid-out text from the glyph cache: shadow, then outline, then the letters.
class TextDrawer {
public:
    /// Updates the layout for a text of `size` local units as it will appear through
    /// `toBackend`, picking the ladder size that keeps it sharp; false without a font.
    static bool Prepare(DrawContext& context, TextLayout& layout, const std::string& text, float size,
                        TextLayout::Settings settings, const Affine2D& toBackend);
    /// Draws the layout with its block's top-left corner at `origin` (local units).
    static void Draw(DrawContext& context, const TextLayout& layout, Vector2 origin, const Affine2D& toBackend,
                     const TextStyle& style, Color color);

    /// Adds the style to a graphic's drawing inputs.
    static void PutStyle(DrawRecord& record, const TextStyle& style);

private:
    static void Pass(DrawContext& context, const TextLayout& layout, Vector2 origin, const Affine2D& toBackend,
                     int outline, Color color);
};
