#pragma once
#include <string>
#include <vector>

#include "platform/render/Atlas.h"
#include "platform/render/DamageRegion.h"
#include "platform/render/DrawContext.h"
#include "platform/render/DrawKey.h"
#include "platform/render/DrawList.h"
#include "platform/render/GlyphCache.h"
#include "platform/render/QuadBatch.h"
#include "platform/render/TextureWatch.h"

class Graphic;

/// Draws a frame of everything enabled and active through one backend: world sprites and text
/// through Camera::main(), then the canvases. Owns the atlas and the glyph cache of that backend.
/// Each frame's triangles are compared with the last frame's, and only the pixels where they
/// differ are drawn again (nothing at all when nothing changed), on backends that keep their
/// picture from frame to frame.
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
    /// The atlas made for the backend's output width (Atlas::FolderForScreen), its pages
    /// decoded only when a scene keeps them (Atlas::LoadOnDemand) and kept in the user's cache
    /// folder (PageCache::UserFolder).
    bool LoadAtlasForScreen();
    /// As LoadAtlas, but sprite metadata only (Atlas::LoadMetadataOnly): for runs that never
    /// call Render, which would draw sprites untextured.
    bool LoadAtlasMetadata(const std::string& folder = Atlas::DefaultFolder());
    Atlas& atlas() { return m_atlas; }
    GlyphCache& glyphs() { return m_glyphs; }
    RenderBackend& backend() { return m_backend; }

    /// Brings the picture up to date: the main camera's background (black without a camera)
    /// and every graphic in order, drawn again only where they differ from the last frame.
    /// Does not present, so the picture can still be read. True when any pixel was drawn.
    bool Render();
    /// Makes the next Render draw the whole picture (the backend lost it, or a test wants it).
    void Invalidate() { m_hasPicture = false; }
    /// Shows the frames drawn by Render since the last Present: only their damaged boxes, on
    /// backends that can show parts of the picture.
    void Present();
    /// Writes the drawn frame as PNG; call between Render and Present. False when the backend
    /// keeps no pixels or the file cannot be written.
    bool SaveScreenshot(const std::string& pngPath);
    /// Missing sprites drawn as placeholders in the last Render.
    int placeholdersDrawn() const { return m_placeholders; }
    /// Backend draw calls of the last Render.
    int drawCalls() const { return m_drawCalls; }
    /// Pixels drawn again by the last Render (the sum of its damaged boxes).
    long long pixelsDrawn() const { return m_pixelsDrawn; }
    /// The boxes the last Render drew again.
    const DamageRegion& damage() const { return m_damage; }
    /// Graphics drawn in the last Render.
    int graphicsDrawn() const { return static_cast<int>(m_items.size()); }
    /// Graphics of the last Render submitted again from their records (see DrawRecord).
    int graphicsReplayed() const { return m_replayed; }
    /// With the check on (the default in debug builds), every frame that reused a record is
    /// also drawn afresh, and a difference is logged as an error and counted: a record reused
    /// for inputs that do not decide all that a graphic draws would leave a stale picture.
    void SetRecordCheck(bool on) { m_checkRecords = on; }
    /// Frames whose records differed from drawing afresh, since this system was made.
    int recordMismatches() const { return m_recordMismatches; }

private:
    struct Item {
        DrawKey key;
        Graphic* graphic;
    };
    RenderBackend& m_backend;
    TextureWatch m_watch;
    Atlas m_atlas;
    GlyphCache m_glyphs;
    QuadBatch m_batch;
    TextureId m_placeholderTexture;
    DrawContext m_context;
    std::vector<Item> m_items;
    int m_placeholders = 0;
    int m_replayed = 0;
    int m_drawCalls = 0;
    long long m_pixelsDrawn = 0;
    RenderSystem* m_previous;
    // What the picture on the backend shows: the last frame's triangles, its size, background
    // and the texture changes it saw.
    DrawList m_frame, m_shown, m_fresh;
#ifdef NDEBUG
    bool m_checkRecords = false;
#else
    bool m_checkRecords = true;
#endif
    int m_recordMismatches = 0;
    DamageRegion m_damage;
    DamageRegion m_toShow;  // what Render drew since the last Present
    bool m_hasPicture = false;
    int m_shownWidth = 0, m_shownHeight = 0;
    Color m_shownBackground;
    unsigned long long m_shownTextureChanges = 0;

    static TextureId MakePlaceholderTexture(RenderBackend& backend);
    void CollectItems();
    void CheckRecords();
    const Graphic* GraphicOfFreshItem(size_t item, const std::vector<size_t>& firstItems) const;
    void FindDamage(int width, int height, Color background);
    void DrawDamage(Color background);
    void NoteToShow(int width, int height);
    void DrawItems(const PixelBox* inside);
};
