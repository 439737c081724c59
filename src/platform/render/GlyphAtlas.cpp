/*
 * Packs bitmaps left to right in shelves on the newest page and returns their texture coordinates.
 * Earlier pages are never revisited; the backend must outlive the atlas, whose destructor destroys
 * its pages.
 */
#include "platform/render/GlyphAtlas.h"

GlyphAtlas::~GlyphAtlas() {
    for (TextureId t : m_pages) m_backend.DestroyTexture(t);
}

bool GlyphAtlas::Place(int width, int height) {
    if (m_pages.empty()) return false;
    if (m_x + width + kPad > kPageSize) {
        m_x = kPad;
        m_y += m_shelf + kPad;
        m_shelf = 0;
    }
    return m_y + height + kPad <= kPageSize;
}

GlyphAtlas::Slot GlyphAtlas::Add(int width, int height, const uint8_t* rgba, int pitchBytes) {
    if (width + 2 * kPad > kPageSize || height + 2 * kPad > kPageSize) return {};
    if (!Place(width, height)) {
        m_pages.push_back(m_backend.CreateTexture(kPageSize, kPageSize, nullptr, 0, TextureFilter::Linear));
        m_x = m_y = kPad;
        m_shelf = 0;
    }
    const TextureId page = m_pages.back();
    m_backend.UpdateTexture(page, m_x, m_y, width, height, rgba, pitchBytes);
    const float s = 1.0f / kPageSize;
    // v is flipped: a 20x30 bitmap at (1, 1) gets v0 = 31/1024 and v1 = 1/1024.
    Slot slot{page, {m_x * s, (m_y + height) * s, (m_x + width) * s, m_y * s}};
    m_x += width + kPad;
    if (height > m_shelf) m_shelf = height;
    return slot;
}
