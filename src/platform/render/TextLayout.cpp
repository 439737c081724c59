/*
 * Turns UTF-8 text into glyph positions and block measurements. Update runs the stages in a fixed
 * order: decode, unify line ends, break into lines, place. Each stage reads what the one before
 * left in the members, and the scale must be set before any width is measured. Lines are index
 * ranges into the decoded codepoints, so those must not change once lines are broken.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>

#include "platform/render/GlyphCache.h"

void TextLayout::DecodeUtf8(const std::string& text, std::u32string& out) {
    out.clear();
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
        // cannot start a sequence. E2 82 AC has two: 2, then 0x82, then 0x20AC.
        const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1f) : extra == 2 ? (c & 0x0f) : (c & 0x07);
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < n;
        for (int k = 1; ok && k <= extra; ++k) {
            const unsigned char cc = s[i + static_cast<size_t>(k)];
            ok = (cc & 0xc0) == 0x80;
            cp = (cp << 6) | (cc & 0x3f);
        }
        out.push_back(ok ? cp : U'\uFFFD');
        // A broken sequence advances by one byte only, so a valid character right after it is
        // still decoded. A text ending in E2 82 gives two replacement characters.
        i += ok ? static_cast<size_t>(extra) + 1 : 1;
    }
}

void TextLayout::EndLinesAtReturns() {
    // Texts written with Windows line ends ("\r\n") must not show the return as a glyph box.
    size_t kept = 0;
    for (size_t i = 0; i < m_codepoints.size(); ++i) {
        const char32_t cp = m_codepoints[i];
        // Dropping the return here leaves the newline to end the line, so the pair counts once.
        if (cp == U'\r' && i + 1 < m_codepoints.size() && m_codepoints[i + 1] == U'\n') continue;
        m_codepoints[kept++] = cp == U'\r' ? U'\n' : cp;
    }
    m_codepoints.resize(kept);
}

Vector2 TextLayout::AnchorOrigin(TextAnchor anchor, float width, float height) {
    // Relies on the enum listing three columns per row from the top: LowerRight is 8, column 2 and
    // row 2, which gives (-width, height).
    const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    return {-width * 0.5f * static_cast<float>(column), height * 0.5f * static_cast<float>(row)};
}

bool TextLayout::Update(const std::string& utf8, const Settings& settings, GlyphCache& glyphs) {
    if (m_valid && utf8 == m_text && settings == m_settings) return true;
    const FontMetrics* metrics = glyphs.Metrics(settings.sizeIndex);
    // Leaves before any member changes, so an earlier layout stays whole.
    if (!metrics) return false;
    m_text = utf8;
    m_settings = settings;
    m_scale = settings.size / metrics->pixelSize;
    DecodeUtf8(utf8, m_codepoints);
    EndLinesAtReturns();
    BreakLines(glyphs);
    Place(glyphs, *metrics);
    m_valid = true;
    return true;
}

// Adds up kerning and advances just as Place does, starting each line with no previous character.
// The two must agree, or centred and right-aligned lines would drift from their measured width.
float TextLayout::Measure(size_t begin, size_t end, GlyphCache& glyphs) const {
    float w = 0;
    char32_t prev = 0;
    for (size_t i = begin; i < end; ++i) {
        const GlyphInfo* g = glyphs.Glyph(m_settings.sizeIndex, m_codepoints[i]);
        w += glyphs.Kerning(m_settings.sizeIndex, prev, m_codepoints[i]) + (g ? g->advance : 0);
        prev = m_codepoints[i];
    }
    return w * m_scale;
}

void TextLayout::BreakLines(GlyphCache& glyphs) {
    m_lines.clear();
    size_t start = 0;
    // Runs one past the last character to close the final paragraph, so an empty text has one
    // empty line and a trailing newline adds another.
    for (size_t i = 0; i <= m_codepoints.size(); ++i) {
        if (i == m_codepoints.size() || m_codepoints[i] == U'\n') {
            BreakParagraph(start, i, glyphs);
            start = i + 1;
        }
    }
}

void TextLayout::BreakParagraph(size_t begin, size_t end, GlyphCache& glyphs) {
    const float limit = m_settings.wrapWidth;
    size_t lineStart = begin;
    size_t lastBreak = begin;  // end of the last word that fits
    for (size_t i = begin; i <= end; ++i) {
        if (i < end && m_codepoints[i] != U' ') continue;
        // Breaks at the previous word end once the text up to this one is too wide. If five
        // characters fit, "aa bb cc" breaks at index 5, and the next line starts at 6, past the
        // space. A single word wider than the limit has no earlier break and stays whole.
        if (limit > 0 && lastBreak > lineStart && Measure(lineStart, i, glyphs) > limit) {
            m_lines.push_back({lineStart, lastBreak, Measure(lineStart, lastBreak, glyphs)});
            lineStart = lastBreak;
            while (lineStart < i && m_codepoints[lineStart] == U' ') ++lineStart;
        }
        lastBreak = i;
    }
    m_lines.push_back({lineStart, end, Measure(lineStart, end, glyphs)});
}

void TextLayout::Place(GlyphCache& glyphs, const FontMetrics& metrics) {
    const float ascent = metrics.ascent, lineHeight = metrics.lineSkip * m_settings.lineSpacing;
    m_glyphs.clear();
    m_width = 0;
    // The widest line must be known before placing, since the others are aligned against it.
    for (const Line& line : m_lines) m_width = std::max(m_width, line.width);
    float baseline = -ascent * m_scale;
    for (const Line& line : m_lines) {
        const float slack = m_width - line.width;
        float x = m_settings.alignment == TextAlignment::Left ? 0 : m_settings.alignment == TextAlignment::Center ? slack / 2 : slack;
        char32_t prev = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            const char32_t cp = m_codepoints[i];
            x += glyphs.Kerning(m_settings.sizeIndex, prev, cp) * m_scale;
            m_glyphs.push_back({cp, x, baseline});
            const GlyphInfo* g = glyphs.Glyph(m_settings.sizeIndex, cp);
            x += (g ? g->advance : 0) * m_scale;
            prev = cp;
        }
        baseline -= lineHeight * m_scale;
    }
    const float lines = static_cast<float>(m_lines.size());
    // The last line counts only its ascent and descent, not a full line height. Three lines of
    // height 40 with ascent 30, descent -10 and scale 0.5 give (80 + 30 + 10) * 0.5 = 60.
    m_height = lines > 0 ? (lineHeight * (lines - 1) + ascent - metrics.descent) * m_scale : 0;
}
