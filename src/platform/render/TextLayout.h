#pragma once
#include <string>
#include <vector>

class GlyphCache;
struct FontMetrics;

#include "platform/core/Vector2.h"

/// How the lines of a text line up with each other (and with the box of a canvas text).
enum class TextAlignment { Left, Center, Right };
/// Where a canvas text sits in its rectangle vertically.
enum class VerticalAlignment { Top, Middle, Bottom };
/// Which point of a world text's block lies at its object's position.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

/// Lines of glyphs placed for drawing. Local units, y up; the block's top-left corner is the
/// origin, so the first baseline lies at -ascent. Rebuilt only when its inputs change.
class TextLayout {
public:
    struct Settings {
        float size = 1;            // em size in local units
        float wrapWidth = 0;       // break lines at spaces beyond this width; 0 never breaks
        float lineSpacing = 1;     // multiple of the font's line height
        TextAlignment alignment = TextAlignment::Left;
        int sizeIndex = 0;         // ladder size the metrics come from
        bool operator==(const Settings&) const = default;
    };
    struct PlacedGlyph {
        char32_t codepoint;
        float x, y;  // pen on the baseline
    };

    /// Lays the text out unless it was laid out with the same text and settings; false when the
    /// font is unavailable.
    bool Update(const std::string& utf8, const Settings& settings, GlyphCache& glyphs);

    const std::vector<PlacedGlyph>& glyphs() const { return m_glyphs; }
    /// Width of the widest line and height of all lines, local units.
    float width() const { return m_width; }
    float height() const { return m_height; }
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    /// Local units per pixel of the ladder size.
    float scale() const { return m_scale; }
    const Settings& settings() const { return m_settings; }

    /// The top-left corner of a block of that size whose anchor point lies at the origin.
    static Vector2 AnchorOrigin(TextAnchor anchor, float width, float height);
    /// Decodes UTF-8 (invalid bytes become U+FFFD).
    static void DecodeUtf8(const std::string& text, std::u32string& out);

private:
    struct Line {
        size_t begin, end;  // range of m_codepoints
        float width;
    };
    std::string m_text;
    Settings m_settings;
    bool m_valid = false;
    std::u32string m_codepoints;
    std::vector<Line> m_lines;
    std::vector<PlacedGlyph> m_glyphs;
    float m_width = 0, m_height = 0, m_scale = 1;

    float Measure(size_t begin, size_t end, GlyphCache& glyphs) const;
    // "\r\n" and a lone "\r" end a line like "\n".
    void EndLinesAtReturns();
    void BreakLines(GlyphCache& glyphs);
    void BreakParagraph(size_t begin, size_t end, GlyphCache& glyphs);
    void Place(GlyphCache& glyphs, const FontMetrics& metrics);
};
