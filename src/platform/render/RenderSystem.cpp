#include "platform/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphic.h"
#include "platform/render/GraphicRegistry.h"

namespace {
RenderSystem* g_current = nullptr;
}

RenderSystem::RenderSystem(RenderBackend& backend)
    : m_backend(backend), m_atlas(backend), m_glyphs(backend), m_batch(backend),
      m_placeholderTexture(MakePlaceholderTexture(backend)), m_context(m_batch, m_placeholderTexture),
      m_previous(g_current) {
    g_current = this;
    int w = 0, h = 0;
    m_backend.OutputSize(w, h);
    Screen::SetSize(w, h);
}

RenderSystem::~RenderSystem() {
    m_backend.DestroyTexture(m_placeholderTexture);
    if (g_current == this) g_current = m_previous;
}

RenderSystem* RenderSystem::Current() { return g_current; }

TextureId RenderSystem::MakePlaceholderTexture(RenderBackend& backend) {
    constexpr int kSize = 16, kCell = 4;
    uint8_t pixels[kSize * kSize * 4];
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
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
bool RenderSystem::LoadAtlasMetadata(const std::string& folder) { return m_atlas.LoadMetadataOnly(folder); }

void RenderSystem::CollectItems() {
    m_items.clear();
    for (Graphic* g : GraphicRegistry::All()) {
        Item item{DrawKey{}, g};
        if (g->PrepareDraw(item.key, m_context)) m_items.push_back(item);
    }
    std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) { return DrawKey::Less(a.key, b.key); });
}

void RenderSystem::Render() {
    int w = 0, h = 0;
    m_backend.OutputSize(w, h);
    Screen::SetSize(w, h);
    const Camera* camera = Camera::main();
    m_backend.Clear(camera ? camera->backgroundColor : Color::Black());
    m_context.BeginFrame(w, h, camera, &m_atlas, &m_glyphs);
    m_batch.ResetCount();
    CollectItems();
    for (const Item& item : m_items) item.graphic->Draw(m_context);
    m_batch.Flush();
    m_placeholders = m_context.placeholders();
    m_drawCalls = m_batch.drawCalls();
}

bool RenderSystem::SaveScreenshot(const std::string& pngPath) {
    std::vector<uint32_t> rgb;
    int w = 0, h = 0;
    if (!m_backend.ReadPixels(rgb, w, h)) {
        Log::Error("screenshot: this backend keeps no pixels");
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGB888);
    const bool ok = surface && IMG_SavePNG(surface, pngPath.c_str()) == 0;
    if (!ok) Log::Error("screenshot " + pngPath + " not written: " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}
