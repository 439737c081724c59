/*
 * Draws each frame as a list of items, compares it with the list last drawn and repaints only the
 * boxes that differ. Render collects and sorts the graphics, lets them fill m_frame, finds and
 * draws the damage, then swaps the list into m_shown for the next comparison. The damage also
 * gathers in m_toShow, which Present hands to the backend and empties, so several Render calls may
 * precede one Present. The atlas, glyphs and placeholder work through m_watch, whose change count
 * tells when a texture differs although the list does not.
 */
#include "platform/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameDiff.h"
#include "platform/render/Graphic.h"
#include "platform/render/GraphicRegistry.h"
#include "platform/render/PageCache.h"

namespace {
RenderSystem* g_current = nullptr;
}

RenderSystem::RenderSystem(RenderBackend& backend)
    : m_backend(backend), m_watch(backend), m_atlas(m_watch), m_glyphs(m_watch), m_batch(backend),
      m_placeholderTexture(MakePlaceholderTexture(m_watch)), m_context(m_frame, m_placeholderTexture, m_watch),
      m_previous(g_current) {
    // The newest system becomes the current one; m_previous keeps the one before it for the
    // destructor to put back.
    g_current = this;
    int w = 0, h = 0;
    m_backend.OutputSize(w, h);
    // Set here as well as in Render, so the screen size is known before the first frame.
    Screen::SetSize(w, h);
}

RenderSystem::~RenderSystem() {
    m_watch.DestroyTexture(m_placeholderTexture);
    if (g_current == this) g_current = m_previous;
}

RenderSystem* RenderSystem::Current() { return g_current; }

TextureId RenderSystem::MakePlaceholderTexture(RenderBackend& backend) {
    constexpr int kSize = 16, kCell = 4;
    uint8_t pixels[kSize * kSize * 4];
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Cells of 4 pixels alternate by the parity of their column plus row: pixel (5, 2) is
            // in cell (1, 0), an odd sum, so it is black.
            const bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
            uint8_t* p = pixels + (y * kSize + x) * 4;
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    }
    return backend.CreateTexture(kSize, kSize, pixels, kSize * 4, TextureFilter::Nearest);
}

bool RenderSystem::LoadAtlas(const std::string& folder) { return m_atlas.Load(folder); }
bool RenderSystem::LoadAtlasForScreen() {
    int w = 0, h = 0;
    m_backend.OutputSize(w, h);
    m_atlas.SetPageCache(PageCache::UserFolder());
    // The pages come with the scenes that draw from them (Atlas::KeepFor).
    return m_atlas.LoadOnDemand(Atlas::FolderForScreen(w));
}

bool RenderSystem::LoadAtlasMetadata(const std::string& folder) { return m_atlas.LoadMetadataOnly(folder); }

void RenderSystem::CollectItems() {
    m_items.clear();
    for (Graphic* g : GraphicRegistry::All()) {
        Item item{DrawKey{}, g};
        // A graphic that returns false here is left out of the frame; the others fill in the key
        // they are sorted by.
        if (g->PrepareDraw(item.key, m_context)) m_items.push_back(item);
    }
    std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) { return DrawKey::Less(a.key, b.key); });
}

// Draws the same graphics a second time with records off and reports the first item that differs
// from m_frame. Render has taken its placeholder and replay counts by then, so this pass does not
// alter them.
void RenderSystem::CheckRecords() {
    std::vector<size_t> firstItems;
    firstItems.reserve(m_items.size());
    m_fresh.Clear();
    m_context.SetList(m_fresh);
    m_context.SetRecordsOn(false);
    for (const Item& item : m_items) {
        // Notes how many items came before this graphic, which lets GraphicOfFreshItem trace an
        // item back to it.
        firstItems.push_back(m_fresh.items().size());
        item.graphic->Draw(m_context);
    }
    // The context must point at m_frame with records on again before the next frame is drawn.
    m_context.SetList(m_frame);
    m_context.SetRecordsOn(true);
    const size_t at = DrawList::FirstDifference(m_frame, m_fresh);
    if (at == DrawList::npos) return;
    ++m_recordMismatches;
    const Graphic* g = GraphicOfFreshItem(at, firstItems);
    Log::Error("draw records: item " + std::to_string(at) + " (of '" + (g ? g->name() : std::string("?")) +
               "') differs from the same frame drawn afresh");
}

const Graphic* RenderSystem::GraphicOfFreshItem(size_t item, const std::vector<size_t>& firstItems) const {
    // The last graphic starting at or before the item is its owner. With starts 0, 2, 2, 5, item 2
    // belongs to the third graphic: the second starts there too but drew nothing.
    const auto after = std::upper_bound(firstItems.begin(), firstItems.end(), item);
    if (after == firstItems.begin()) return nullptr;
    return m_items[static_cast<size_t>(after - firstItems.begin()) - 1].graphic;
}

bool RenderSystem::Render() {
    int w = 0, h = 0;
    m_backend.OutputSize(w, h);
    Screen::SetSize(w, h);
    const Camera* camera = Camera::main();
    const Color background = camera ? camera->backgroundColor : Color::Black();
    m_context.BeginFrame(w, h, camera, &m_atlas, &m_glyphs);
    m_frame.Clear();
    CollectItems();
    for (const Item& item : m_items) item.graphic->Draw(m_context);
    m_placeholders = m_context.placeholders();
    m_replayed = m_context.replayed();
    if (m_checkRecords && m_replayed > 0) CheckRecords();
    m_atlas.FrameDrawn();
    FindDamage(w, h, background);
    DrawDamage(background);
    // Must run before the shown size is updated below, since it compares the new size with the old
    // one.
    NoteToShow(w, h);
    // Only now, as DrawDamage still reads m_frame. The older list that comes back is cleared by
    // the next Render.
    m_shown.Swap(m_frame);
    m_hasPicture = true;
    m_shownWidth = w;
    m_shownHeight = h;
    m_shownBackground = background;
    m_shownTextureChanges = m_watch.changes();
    return !m_damage.empty();
}

void RenderSystem::FindDamage(int width, int height, Color background) {
    m_damage.Reset(width, height);
    // Comparing lists is enough only if the old pixels are still there and size, background and
    // textures are the same; otherwise equal items could look different, and everything is
    // redrawn.
    const bool sameGround = m_hasPicture && m_backend.KeepsPicture() && width == m_shownWidth &&
                            height == m_shownHeight && background == m_shownBackground &&
                            m_watch.changes() == m_shownTextureChanges;
    if (sameGround) FrameDiff::Between(m_shown, m_frame, m_damage);
    else m_damage.AddAll();
}

void RenderSystem::DrawDamage(Color background) {
    m_batch.ResetCount();
    m_pixelsDrawn = m_damage.area();
    if (m_damage.full()) {
        // The whole picture, drawn as a frame always was before it could be drawn in parts.
        m_backend.Clear(background);
        DrawItems(nullptr);
    } else {
        for (const PixelBox& box : m_damage.boxes()) {
            m_backend.SetClip(&box);
            // Items are blended, so the box is filled first; otherwise translucent ones would
            // build up over the last frame's pixels.
            m_backend.FillBox(background, box);
            DrawItems(&box);
        }
        if (!m_damage.empty()) m_backend.SetClip(nullptr);
    }
    m_drawCalls = m_batch.drawCalls();
}

void RenderSystem::NoteToShow(int width, int height) {
    // A new size holds no shown picture to keep.
    if (width != m_shownWidth || height != m_shownHeight) {
        m_toShow.Reset(width, height);
        m_toShow.AddAll();
        return;
    }
    // Added to what earlier frames left, so a frame rendered but not presented still gets its
    // boxes shown.
    for (const PixelBox& box : m_damage.boxes()) m_toShow.Add(box);
}

void RenderSystem::Present() {
    if (m_toShow.full()) m_backend.Present();
    else m_backend.PresentBoxes(m_toShow.boxes());
    m_toShow.Reset(m_shownWidth, m_shownHeight);
}

void RenderSystem::DrawItems(const PixelBox* inside) {
    for (const DrawList::Item& item : m_frame.items()) {
        // Skips items outside the box but keeps the order of the rest, so overlapping items stack
        // as in a full redraw.
        if (inside && !item.box.Overlaps(*inside)) continue;
        m_batch.Add(item.texture, m_frame.vertices(item), item.vertexCount, m_frame.indices(item), item.indexCount);
    }
    // The pending run has to go out before the caller moves the clip to another box, or it would
    // be drawn under the wrong one.
    m_batch.Flush();
}

bool RenderSystem::SaveScreenshot(const std::string& pngPath) {
    std::vector<uint32_t> rgb;
    int w = 0, h = 0;
    if (!m_backend.ReadPixels(rgb, w, h)) {
        Log::Error("screenshot: this backend keeps no pixels");
        return false;
    }
    // The surface borrows rgb's memory, so rgb must outlive it; freeing the surface leaves the
    // pixels to the vector.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGB888);
    const bool ok = surface && IMG_SavePNG(surface, pngPath.c_str()) == 0;
    if (!ok) Log::Error("screenshot " + pngPath + " not written: " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}
