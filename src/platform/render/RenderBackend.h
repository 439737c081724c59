#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/PixelBox.h"

/// A texture of a backend; 0 means none (the triangles are filled with their vertex colour).
using TextureId = int;

/// One vertex as the backends take it: pixels with the origin at the top-left (y down, as SDL
/// and most 2D APIs count), a colour that multiplies the texture, and texture coordinates 0..1.
struct Vertex {
    float x = 0, y = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

enum class TextureFilter { Linear, Nearest };

/// What drawing needs from a platform: textures and textured triangles. The SDL backend serves
/// desktop and headless runs; phones or a browser can bring another one, and logic tests use the
/// null backend.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    /// Size of the drawing surface in pixels.
    virtual void OutputSize(int& width, int& height) const = 0;
    /// A texture from straight-alpha RGBA bytes (R, G, B, A in memory order), rows top-down;
    /// null pixels give a transparent texture. Returns 0 when the backend could not make it.
    virtual TextureId CreateTexture(int width, int height, const uint8_t* rgba, int pitchBytes,
                                    TextureFilter filter) = 0;
    /// Replaces a region of a texture with RGBA bytes.
    virtual void UpdateTexture(TextureId texture, int x, int y, int width, int height,
                               const uint8_t* rgba, int pitchBytes) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    /// Fills the whole surface with an opaque colour.
    virtual void Clear(Color color) = 0;
    /// Fills the box (what of it is inside the clip) with an opaque colour.
    virtual void FillBox(Color color, const PixelBox& box) = 0;
    /// Limits drawing (triangles and FillBox) to the box; null draws everywhere again.
    virtual void SetClip(const PixelBox* box) = 0;
    /// True when what was drawn is still there when the next frame is drawn, so a frame can
    /// draw only where it differs; false makes every frame draw the whole picture.
    virtual bool KeepsPicture() const { return true; }
    /// Draws indexed triangles blended over what is there (straight alpha).
    virtual void DrawTriangles(TextureId texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) = 0;
    /// The drawn picture as 0x00RRGGBB values, rows top-down; false when the backend keeps no
    /// pixels. Call it before Present.
    virtual bool ReadPixels(std::vector<uint32_t>& rgb, int& width, int& height) = 0;
    /// Shows the frame (a window flips; offscreen surfaces keep their pixels).
    virtual void Present() = 0;
    /// Shows the frame when only the boxes changed since the last one shown; a backend that
    /// can only show the whole picture does that.
    virtual void PresentBoxes(const std::vector<PixelBox>& boxes) {
        (void)boxes;
        Present();
    }
};
