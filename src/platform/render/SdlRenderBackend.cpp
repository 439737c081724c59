#include "platform/render/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/GlxSubBuffer.h"
#include "platform/render/QuadPairing.h"
#include "platform/render/TriangleClip.h"

namespace {
Uint8 ToByte(float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }
}  // namespace

static_assert(sizeof(SDL_Color) == 4, "vertex colours are passed to SDL as they are stored");

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : m_renderer(renderer) {
    // Untextured triangles (dims, fades, flat panels) take the renderer's draw blend mode, which
    // starts as none: the OpenGL renderer then draws every translucent fill opaque. The software
    // renderer blends translucent fills whatever the mode says, so only a window showed it.
    // Textures get theirs when they are made.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    const bool known = SDL_GetRendererInfo(renderer, &info) == 0;
    m_snapToPixels = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The software renderer draws on a surface (the window's or its own) that keeps its pixels.
    m_useCanvas = known && !m_snapToPixels && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    if (m_useCanvas && std::strcmp(info.name, "opengl") == 0) m_subBuffer = GlxSubBuffer::Find(renderer);
    if (m_subBuffer) m_useCanvas = false;
    if (m_snapToPixels) m_surfaceWindow = SDL_RenderGetWindow(renderer);
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateSoftware(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (!surface) {
        Log::Error(std::string("cannot create the drawing surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("cannot create the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    auto backend = std::make_unique<SdlRenderBackend>(renderer);
    backend->m_ownedSurface = surface;
    return backend;
}

SdlRenderBackend::~SdlRenderBackend() {
    if (m_canvas) SDL_DestroyTexture(m_canvas);
    for (SDL_Texture* t : m_textures)
        if (t) SDL_DestroyTexture(t);
    if (m_ownedSurface) {
        SDL_DestroyRenderer(m_renderer);
        SDL_FreeSurface(m_ownedSurface);
    }
}

SDL_Texture* SdlRenderBackend::Get(TextureId texture) const {
    if (texture <= 0 || texture > static_cast<int>(m_textures.size())) return nullptr;
    return m_textures[static_cast<size_t>(texture - 1)];
}

void SdlRenderBackend::OutputSize(int& width, int& height) const {
    if (SDL_GetRendererOutputSize(m_renderer, &width, &height) != 0) width = height = 1;
}

TextureId SdlRenderBackend::CreateTexture(int width, int height, const uint8_t* rgba, int pitchBytes,
                                          TextureFilter filter) {
    // A streaming texture can be locked, which gives the software renderer's pixels to read.
    const int access = m_snapToPixels ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* t = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (!t) {
        Log::Error(std::string("cannot create a texture: ") + SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, filter == TextureFilter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    if (rgba) {
        SDL_UpdateTexture(t, nullptr, rgba, pitchBytes);
    } else {
        std::vector<uint8_t> clear(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
        SDL_UpdateTexture(t, nullptr, clear.data(), width * 4);
    }
    for (size_t i = 0; i < m_textures.size(); ++i) {
        if (!m_textures[i]) {
            m_textures[i] = t;
            return static_cast<TextureId>(i + 1);
        }
    }
    m_textures.push_back(t);
    return static_cast<TextureId>(m_textures.size());
}

void SdlRenderBackend::UpdateTexture(TextureId texture, int x, int y, int width, int height,
                                     const uint8_t* rgba, int pitchBytes) {
    if (SDL_Texture* t = Get(texture)) {
        const SDL_Rect r{x, y, width, height};
        SDL_UpdateTexture(t, &r, rgba, pitchBytes);
    }
}

void SdlRenderBackend::DestroyTexture(TextureId texture) {
    if (SDL_Texture* t = Get(texture)) {
        SDL_DestroyTexture(t);
        m_textures[static_cast<size_t>(texture - 1)] = nullptr;
    }
}

void SdlRenderBackend::TargetCanvas() {
    if (m_subBuffer) FollowWindowSize();
    if (!m_useCanvas) return;
    int w = 0, h = 0;
    OutputSize(w, h);
    if (m_canvas && (w != m_canvasWidth || h != m_canvasHeight)) {
        SDL_SetRenderTarget(m_renderer, nullptr);
        SDL_DestroyTexture(m_canvas);
        m_canvas = nullptr;
    }
    if (!m_canvas) {
        m_canvas = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!m_canvas) {
            Log::Warning(std::string("drawing straight to the window, as no canvas could be made: ") + SDL_GetError());
            m_useCanvas = false;
            return;
        }
        m_canvasWidth = w;
        m_canvasHeight = h;
        SDL_SetTextureBlendMode(m_canvas, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(m_canvas, SDL_ScaleModeNearest);
    }
    if (SDL_GetRenderTarget(m_renderer) != m_canvas) SDL_SetRenderTarget(m_renderer, m_canvas);
}

// Mesa learns a new size of the window only at a swap: until then the back buffer kept its old
// size, and the frames drawn at the new one were shown shifted over the old picture. One swap
// before the first frame of the new size is drawn lets it take that size.
void SdlRenderBackend::FollowWindowSize() {
    int w = 0, h = 0;
    OutputSize(w, h);
    if (w == m_bufferWidth && h == m_bufferHeight) return;
    if (m_bufferWidth != 0) SDL_RenderPresent(m_renderer);
    m_bufferWidth = w;
    m_bufferHeight = h;
}

void SdlRenderBackend::Clear(Color c) {
    TargetCanvas();
    SDL_SetRenderDrawColor(m_renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
    SDL_RenderClear(m_renderer);
}

// SDL's clear ignores the clip rectangle, a filled rectangle keeps to it; without blending the
// colour replaces what was there, as a clear does.
void SdlRenderBackend::FillBox(Color c, const PixelBox& box) {
    TargetCanvas();
    SDL_SetRenderDrawColor(m_renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    const SDL_Rect r{box.x0, box.y0, box.width(), box.height()};
    SDL_RenderFillRect(m_renderer, &r);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::SetClip(const PixelBox* box) {
    TargetCanvas();
    m_clip = box ? std::optional<PixelBox>(*box) : std::nullopt;
    if (!box) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    const SDL_Rect r{box->x0, box->y0, box->width(), box->height()};
    SDL_RenderSetClipRect(m_renderer, &r);
}

void SdlRenderBackend::DrawTriangles(TextureId texture, const Vertex* v, int vertexCount, const int* indices,
                                     int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    TargetCanvas();
    SDL_Texture* t = Get(texture);
    if (m_snapToPixels) {
        v = Snapped(v, vertexCount);
        int w = 0, h = 0;
        OutputSize(w, h);
        const PixelBox target = m_clip ? PixelBox::Intersect(*m_clip, {0, 0, w, h}) : PixelBox{0, 0, w, h};
        if (!TriangleClip::Fits(v, indices, indexCount, target)) {
            TriangleClip::ToBox(v, vertexCount, indices, indexCount, target, m_cutVertices, m_cutIndices);
            v = m_cutVertices.data();
            vertexCount = static_cast<int>(m_cutVertices.size());
            indices = m_cutIndices.data();
            indexCount = static_cast<int>(m_cutIndices.size());
            if (indexCount == 0) return;
        }
    }
    if (m_snapToPixels && t && DrawOwnTriangles(t, v, vertexCount, indices, indexCount)) return;
    Submit(t, v, vertexCount, indices, indexCount);
}

void SdlRenderBackend::Submit(SDL_Texture* t, const Vertex* v, int vertexCount, const int* indices, int indexCount) {
    constexpr int stride = static_cast<int>(sizeof(Vertex));
    const int rc = SDL_RenderGeometryRaw(m_renderer, t, &v->x, stride, reinterpret_cast<const SDL_Color*>(&v->r),
                                         stride, t ? &v->u : nullptr, stride, vertexCount, indices, indexCount,
                                         static_cast<int>(sizeof(int)));
    if (rc != 0) Log::Warning(std::string("SDL_RenderGeometryRaw failed: ") + SDL_GetError());
}

// The surface the software renderer draws on, when its layout is one SoftTriangle writes.
bool SdlRenderBackend::OwnTarget(SoftImage& target, PixelBox& clip) const {
    SDL_Surface* surface = m_ownedSurface ? m_ownedSurface : SDL_GetWindowSurface(m_surfaceWindow);
    if (!surface || SDL_MUSTLOCK(surface)) return false;
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return false;
    target = {static_cast<uint8_t*>(surface->pixels), surface->pitch, surface->w, surface->h,
              format == SDL_PIXELFORMAT_ARGB8888};
    // SDL takes an empty clip for none; such a frame is left to it.
    if (m_clip && m_clip->empty()) return false;
    clip = PixelBox::Intersect(m_clip.value_or(PixelBox{0, 0, surface->w, surface->h}), {0, 0, surface->w, surface->h});
    return true;
}

bool SdlRenderBackend::DrawOwnTriangles(SDL_Texture* t, const Vertex* v, int vertexCount, const int* indices,
                                        int indexCount) {
    QuadPairing::Mark(v, indices, indexCount, m_blitted);
    if (std::find(m_blitted.begin(), m_blitted.end(), 0) == m_blitted.end()) return false;
    Uint32 format = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SoftImage texture, target;
    PixelBox clip;
    if (SDL_QueryTexture(t, &format, nullptr, &texture.width, &texture.height) != 0 ||
        format != SDL_PIXELFORMAT_ABGR8888 || SDL_GetTextureBlendMode(t, &blend) != 0 || blend != SDL_BLENDMODE_BLEND ||
        !OwnTarget(target, clip))
        return false;
    // The software renderer's texture is a surface whose pixels stay where they are for its life;
    // the lock only hands them out.
    void* pixels = nullptr;
    if (SDL_LockTexture(t, nullptr, &pixels, &texture.pitch) != 0) return false;
    SDL_UnlockTexture(t);
    texture.pixels = static_cast<uint8_t*>(pixels);
    bool queued = true;  // SDL may hold earlier drawing that must land first
    const int count = indexCount / 3;
    for (int i = 0; i < count;) {
        int end = i;
        while (end < count && m_blitted[static_cast<size_t>(end)]) ++end;
        if (end > i) {
            Submit(t, v, vertexCount, indices + 3 * i, 3 * (end - i));
            queued = true;
            i = end;
            continue;
        }
        if (queued) SDL_RenderFlush(m_renderer);
        const int* k = indices + 3 * i;
        queued = !SoftTriangle::Draw(texture, target, clip, v[k[0]], v[k[1]], v[k[2]]);
        if (queued) Submit(t, v, vertexCount, k, 3);
        ++i;
    }
    return true;
}

// SDL's software renderer draws axis-aligned quads as scaled blits, which truncate fractional
// corners, so neighbouring quads (the cells of a nine-slice, glyph runs) would show hairline
// gaps. Corners on whole pixels meet exactly.
const Vertex* SdlRenderBackend::Snapped(const Vertex* vertices, int vertexCount) {
    m_snapped.assign(vertices, vertices + vertexCount);
    for (Vertex& v : m_snapped) {
        v.x = std::round(v.x);
        v.y = std::round(v.y);
    }
    return m_snapped.data();
}

bool SdlRenderBackend::ReadPixels(std::vector<uint32_t>& rgb, int& width, int& height) {
    TargetCanvas();
    OutputSize(width, height);
    rgb.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    // RGB888 leaves no alpha channel to come out half transparent in a PNG.
    return SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGB888, rgb.data(), width * 4) == 0;
}

void SdlRenderBackend::Present() {
    if (m_subBuffer) {
        int w = 0, h = 0;
        OutputSize(w, h);
        m_subBuffer->Show({PixelBox{0, 0, w, h}}, h);
        return;
    }
    if (m_canvas) ShowCanvas();
    SDL_RenderPresent(m_renderer);
}

void SdlRenderBackend::PresentBoxes(const std::vector<PixelBox>& boxes) {
    if (m_subBuffer) {
        int w = 0, h = 0;
        OutputSize(w, h);
        m_subBuffer->Show(boxes, h);
    } else if (m_surfaceWindow) {
        SDL_RenderFlush(m_renderer);
        m_rects.clear();
        for (const PixelBox& b : boxes) m_rects.push_back(SDL_Rect{b.x0, b.y0, b.width(), b.height()});
        if (!m_rects.empty() && SDL_UpdateWindowSurfaceRects(m_surfaceWindow, m_rects.data(), static_cast<int>(m_rects.size())) != 0)
            Log::Warning(std::string("cannot show the window's changed boxes: ") + SDL_GetError());
    } else {
        Present();
    }
}

void SdlRenderBackend::ShowCanvas() {
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_RenderCopy(m_renderer, m_canvas, nullptr, nullptr);
}
