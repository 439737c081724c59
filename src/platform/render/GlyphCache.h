#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/render/FontFace.h"
#include "platform/render/GlyphAtlas.h"

/// One rasterized glyph: where its bitmap lies in a glyph page and how it sits on the pen.
/// Lengths are pixels of its ladder size, y up from the baseline.
struct GlyphInfo {
    TextureId texture = 0;  // 0 for glyphs without ink (spaces)
    UVRect uv;
    float width = 0, height = 0;
    float left = 0;  // bitmap's left edge from the pen
    float top = 0;   // bitmap's top edge above the baseline
    float advance = 0;
};

/// Line metrics of the font at a ladder size, in pixels.
struct FontMetrics {
    float pixelSize = 0;
    float ascent = 0;
    float descent = 0;  // negative: below the baseline
    float lineSkip = 0;
};

/// Glyph bitmaps made once per ladder size, outline width and codepoint and kept in glyph
/// pages of a backend; whole strings are never rasterized.
class GlyphCache {
public:
    explicit GlyphCache(RenderBackend& backend, std::string fontPath = {});

    bool available() const { return m_face.available(); }
    /// Metrics at the ladder size; null when the font is unavailable.
    const FontMetrics* Metrics(int sizeIndex);
    /// The glyph, rasterized on first use; null when the font is unavailable.
    const GlyphInfo* Glyph(int sizeIndex, char32_t codepoint, int outline = 0);
    /// Kerning between two codepoints in pixels of the ladder size.
    float Kerning(int sizeIndex, char32_t previous, char32_t codepoint);

    /// Number of glyphs held.
    int glyphCount() const { return static_cast<int>(m_glyphs.size()); }
    /// Number of glyph rasterizations so far (stays put while the same text is drawn again).
    int rasterizations() const { return m_rasterizations; }

private:
    FontFace m_face;
    GlyphAtlas m_pages;
    std::unordered_map<uint64_t, GlyphInfo> m_glyphs;
    std::unordered_map<int, FontMetrics> m_metrics;
    int m_rasterizations = 0;

    GlyphInfo Rasterize(int sizeIndex, char32_t codepoint, int outline);
};
