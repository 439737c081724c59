/*
 * Turns a laid-out text into glyph quads. Prepare must succeed first: it checks the font, picks
 * the ladder size and brings the layout up to date. Draw then runs the same glyph pass up to three
 * times, back to front, varying the offset, outline width and colour.
 */
#include "platform/render/TextDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/DrawContext.h"
#include "platform/render/DrawRecord.h"
#include "platform/render/GlyphCache.h"
#include "platform/render/Projection.h"

bool TextDrawer::Prepare(DrawContext& context, TextLayout& layout, const std::string& text, float size,
                         TextLayout::Settings settings, const Affine2D& toBackend) {
    GlyphCache* glyphs = context.glyphs();
    if (!glyphs || !glyphs->available() || size <= 0) return false;
    settings.size = size;
    // The choice depends on the size after the transform, so a change of zoom can pick another
    // ladder size and cause a new layout.
    settings.sizeIndex = FontFace::PickSize(size * Projection::UniformScale(toBackend));
    return layout.Update(text, settings, *glyphs);
}

void TextDrawer::Draw(DrawContext& context, const TextLayout& layout, Vector2 origin, const Affine2D& toBackend,
                      const TextStyle& style, Color color) {
    const float em = layout.settings().size;
    if (style.shadow) {
        Color c = style.shadowColor;
        c.a *= color.a;
        Pass(context, layout, origin + style.shadowOffset * em, toBackend, 0, c);
    }
    if (style.outline) {
        // The layout's scale is em over pixel size, so this gives the ladder's pixel size back: at
        // 40 pixels a width of 0.08 is 3.2, rounded to 3. The lower bound of 1 keeps a thin
        // outline from becoming 0, the plain glyph.
        const float pixels = em / layout.scale();
        const int outline = std::clamp(static_cast<int>(std::lround(style.outlineWidth * pixels)), 1, 16);
        Color c = style.outlineColor;
        c.a *= color.a;
        Pass(context, layout, origin, toBackend, outline, c);
    }
    Pass(context, layout, origin, toBackend, 0, color);
}

void TextDrawer::Pass(DrawContext& context, const TextLayout& layout, Vector2 origin, const Affine2D& toBackend,
                      int outline, Color color) {
    GlyphCache& glyphs = *context.glyphs();
    const int sizeIndex = layout.settings().sizeIndex;
    const float k = layout.scale();
    for (const auto& pg : layout.glyphs()) {
        const GlyphInfo* g = glyphs.Glyph(sizeIndex, pg.codepoint, outline);
        if (!g || g->texture == 0) continue;
        const float x = origin.x + pg.x + g->left * k;
        // Glyph offsets are in ladder pixels and y points up, so the quad's lower edge is the top
        // minus the height.
        const float top = origin.y + pg.y + g->top * k;
        // One submit per glyph is cheap: the batch merges them while the page stays the same.
        context.NewMesh().AddQuad({x, top - g->height * k, g->width * k, g->height * k}, g->uv);
        context.Submit(g->texture, toBackend, color);
    }
}

void TextDrawer::PutStyle(DrawRecord& record, const TextStyle& style) {
    record.Put(style.outline);
    record.Put(style.outlineColor);
    record.Put(style.outlineWidth);
    record.Put(style.shadow);
    record.Put(style.shadowColor);
    record.Put(style.shadowOffset);
}
