#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/SoftTriangle.h"

class GlxSubBuffer;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

/// The backend over SDL_Renderer: textured, tinted triangles through SDL_RenderGeometryRaw.
/// Works with a window's renderer and with the software renderer on a surface (headless).
class SdlRenderBackend : public RenderBackend {
public:
    /// Draws with a renderer that the caller keeps alive longer than this backend; sets its
    /// draw blend mode to straight alpha, as the triangles are blended.
    explicit SdlRenderBackend(SDL_Renderer* renderer);
    /// A software renderer on a surface of its own, no window needed (headless and tests); null
    /// when SDL cannot make it.
    static std::unique_ptr<SdlRenderBackend> CreateSoftware(int width, int height);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    SDL_Renderer* renderer() const { return m_renderer; }
    /// True when an OpenGL window shows its changed boxes by copying them from a kept back
    /// buffer (GLX_MESA_copy_sub_buffer) instead of through a canvas texture.
    bool copiesBoxesFromBackBuffer() const { return m_subBuffer != nullptr; }

    void OutputSize(int& width, int& height) const override;
    TextureId CreateTexture(int width, int height, const uint8_t* rgba, int pitchBytes,
                            TextureFilter filter) override;
    void UpdateTexture(TextureId texture, int x, int y, int width, int height, const uint8_t* rgba,
                       int pitchBytes) override;
    void DestroyTexture(TextureId texture) override;
    void Clear(Color color) override;
    void FillBox(Color color, const PixelBox& box) override;
    void SetClip(const PixelBox* box) override;
    void DrawTriangles(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    bool ReadPixels(std::vector<uint32_t>& rgb, int& width, int& height) override;
    void Present() override;
    void PresentBoxes(const std::vector<PixelBox>& boxes) override;

private:
    SDL_Renderer* m_renderer;
    SDL_Surface* m_ownedSurface = nullptr;  // set when this backend owns a software renderer
    std::vector<SDL_Texture*> m_textures;   // index = id - 1; null = free slot
    bool m_snapToPixels = false;            // the software renderer leaves gaps between quads
    std::vector<Vertex> m_snapped;
    // SDL 2.26's software renderer crashes on some large turned triangles that leave the surface
    // or the clip: they are cut to it first (TriangleClip), into these.
    std::optional<PixelBox> m_clip;
    std::vector<Vertex> m_cutVertices;
    std::vector<int> m_cutIndices;
    // SDL's software triangles blend through per-pixel format look-ups and divisions; its turned
    // textured triangles are drawn here instead (SoftTriangle), the same pixels for less. The
    // triangles SDL would blit as upright boxes are still left to it.
    std::vector<uint8_t> m_blitted;
    // A window's OpenGL back buffer holds no defined picture after a flip, so such a renderer
    // draws into a texture of the window's size that keeps it, and copies that to the window.
    bool m_useCanvas = false;
    SDL_Texture* m_canvas = nullptr;
    int m_canvasWidth = 0, m_canvasHeight = 0;
    // Where the OpenGL rasterizer runs on the processor, copying a whole canvas and swapping
    // every frame cost more than drawing the frame: the back buffer, never swapped, keeps the
    // picture instead, and only the changed boxes are copied to the window.
    std::unique_ptr<GlxSubBuffer> m_subBuffer;
    int m_bufferWidth = 0, m_bufferHeight = 0;  // the window's size when the back buffer was sized
    // The window whose surface a software renderer draws on; its changed boxes alone are sent.
    SDL_Window* m_surfaceWindow = nullptr;
    std::vector<SDL_Rect> m_rects;

    SDL_Texture* Get(TextureId texture) const;
    void Submit(SDL_Texture* texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    /// Draws the mesh with its turned triangles rasterized here; false when SDL must draw it all.
    bool DrawOwnTriangles(SDL_Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                          int indexCount);
    bool OwnTarget(SoftImage& target, PixelBox& clip) const;
    const Vertex* Snapped(const Vertex* vertices, int vertexCount);
    /// Makes drawing go to the canvas (made or remade at the output's size) when one is used.
    void TargetCanvas();
    /// Makes the never swapped back buffer take a new size of the window.
    void FollowWindowSize();
    void ShowCanvas();
};
