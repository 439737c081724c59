#pragma once
#include <string>
#include <vector>

#include "platform/render/Atlas.h"
#include "platform/render/DrawContext.h"
#include "platform/render/DrawKey.h"
#include "platform/render/GlyphCache.h"
#include "platform/render/QuadBatch.h"

class Graphic;

/// Draws a frame of everything enabled and active through one backend: world sprites and text
/// through Camera::main(), then the canvases. Owns the atlas and the glyph cache of that backend.
class RenderSystem {
public:
    /// The backend must outlive this system. The screen size follows the backend's output.
    explicit RenderSystem(RenderBackend& backend);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    /// The last created render system that is alive, or null.
    static RenderSystem* Current();

    /// Loads the atlas from the folder (the build's assets by default) and makes it current.
    bool LoadAtlas(const std::string& folder = Atlas::DefaultFolder());
    /// As LoadAtlas, but sprite metadata only (Atlas::LoadMetadataOnly): for runs that never
    /// call Render, which would draw sprites untextured.
    bool LoadAtlasMetadata(const std::string& folder = Atlas::DefaultFolder());
    Atlas& atlas() { return m_atlas; }
    GlyphCache& glyphs() { return m_glyphs; }
    RenderBackend& backend() { return m_backend; }

    /// Clears with the main camera's background (black without a camera) and draws every
    /// graphic in order. Does not present, so the picture can still be read.
    void Render();
    /// Shows the frame drawn by Render.
    void Present() { m_backend.Present(); }
    /// Writes the drawn frame as PNG; call between Render and Present. False when the backend
    /// keeps no pixels or the file cannot be written.
    bool SaveScreenshot(const std::string& pngPath);
    /// Missing sprites drawn as placeholders in the last Render.
    int placeholdersDrawn() const { return m_placeholders; }
    /// Backend draw calls of the last Render.
    int drawCalls() const { return m_drawCalls; }
    /// Graphics drawn in the last Render.
    int graphicsDrawn() const { return static_cast<int>(m_items.size()); }

private:
    struct Item {
        DrawKey key;
        Graphic* graphic;
    };
    RenderBackend& m_backend;
    Atlas m_atlas;
    GlyphCache m_glyphs;
    QuadBatch m_batch;
    TextureId m_placeholderTexture;
    DrawContext m_context;
    std::vector<Item> m_items;
    int m_placeholders = 0;
    int m_drawCalls = 0;
    RenderSystem* m_previous;

    static TextureId MakePlaceholderTexture(RenderBackend& backend);
    void CollectItems();
};
