/*
 * Turns codepoints into textured glyphs with the measures needed to place them. Glyph looks in the
 * map first and on a miss has Rasterize render through SDL_ttf and copy the result into an atlas
 * page. Metrics are cached the same way, while kerning is asked of the font each time.
 */
#include "platform/render/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

GlyphCache::GlyphCache(RenderBackend& backend, std::string fontPath)
    : m_face(std::move(fontPath)), m_pages(backend) {}

const FontMetrics* GlyphCache::Metrics(int sizeIndex) {
    auto it = m_metrics.find(sizeIndex);
    if (it != m_metrics.end()) return &it->second;
    TTF_Font* font = m_face.At(sizeIndex);
    if (!font) return nullptr;
    FontMetrics m;
    m.pixelSize = static_cast<float>(FontFace::kSizes[std::clamp(sizeIndex, 0, FontFace::kSizeCount - 1)]);
    m.ascent = static_cast<float>(TTF_FontAscent(font));
    m.descent = static_cast<float>(TTF_FontDescent(font));
    m.lineSkip = static_cast<float>(TTF_FontLineSkip(font));
    // Map elements keep their address when the table grows, so returned pointers stay valid as
    // more sizes are added.
    return &m_metrics.emplace(sizeIndex, m).first->second;
}

const GlyphInfo* GlyphCache::Glyph(int sizeIndex, char32_t codepoint, int outline) {
    // Codepoint in the low 32 bits, outline in the next 8, size index above: index 3, outline 2
    // and 'A' give 3<<40 | 2<<32 | 65.
    const uint64_t key = (static_cast<uint64_t>(sizeIndex) << 40) | (static_cast<uint64_t>(outline & 0xff) << 32) |
                         static_cast<uint64_t>(codepoint);
    auto it = m_glyphs.find(key);
    if (it != m_glyphs.end()) return &it->second;
    if (!m_face.At(sizeIndex)) return nullptr;
    // Glyphs that failed to render are stored too, so they are not attempted again.
    return &m_glyphs.emplace(key, Rasterize(sizeIndex, codepoint, outline)).first->second;
}

float GlyphCache::Kerning(int sizeIndex, char32_t previous, char32_t codepoint) {
    TTF_Font* font = m_face.At(sizeIndex);
    // A previous codepoint of 0 means there is no pair to kern.
    if (!font || previous == 0) return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, previous, codepoint));
}

GlyphInfo GlyphCache::Rasterize(int sizeIndex, char32_t codepoint, int outline) {
    TTF_Font* font = m_face.At(sizeIndex);
    GlyphInfo g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) return g;
    g.advance = static_cast<float>(advance);
    if (maxx <= minx || maxy <= miny) return g;  // no ink: only the advance matters
    // The font object is shared by all outline widths, so the outline is set just for this render
    // and put back to 0 before anything else uses the font.
    TTF_SetFontOutline(font, outline);
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    TTF_SetFontOutline(font, 0);
    SDL_Surface* rgba = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(raw);
    if (!rgba) return g;
    ++m_rasterizations;
    const GlyphAtlas::Slot slot = m_pages.Add(rgba->w, rgba->h, static_cast<const uint8_t*>(rgba->pixels), rgba->pitch);
    g.texture = slot.texture;
    g.uv = slot.uv;
    g.width = static_cast<float>(rgba->w);
    g.height = static_cast<float>(rgba->h);
    // SDL_ttf draws a glyph in a box that starts at the ascent line and at the pen, or at the
    // ink when it reaches left of the pen; an outline widens the box on every side.
    g.left = static_cast<float>(std::min(0, minx) - outline);
    // With an ascent of 30 and an outline of 2, the bitmap's top lies 32 above the baseline.
    g.top = static_cast<float>(TTF_FontAscent(font) + outline);
    SDL_FreeSurface(rgba);
    return g;
}
