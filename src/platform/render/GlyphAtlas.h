#pragma once
#include <vector>

#include "platform/render/MeshBuilder.h"
#include "platform/render/RenderBackend.h"

/// Backend texture pages that glyph bitmaps are packed into, shelf by shelf, so that a whole
/// label draws from one texture.
class GlyphAtlas {
public:
    struct Slot {
        TextureId texture = 0;
        UVRect uv;
    };
    static constexpr int kPageSize = 1024;

    explicit GlyphAtlas(RenderBackend& backend) : m_backend(backend) {}
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// Copies an RGBA bitmap into a page (a new page when the last is full); texture 0 when the
    /// bitmap is larger than a page.
    Slot Add(int width, int height, const uint8_t* rgba, int pitchBytes);
    int pageCount() const { return static_cast<int>(m_pages.size()); }

private:
    static constexpr int kPad = 1;  // keeps linear filtering from reaching a neighbour
    RenderBackend& m_backend;
    std::vector<TextureId> m_pages;
    int m_x = 0, m_y = 0, m_shelf = 0;

    bool Place(int width, int height);
};
