#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/DrawList.h"
#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"

class Atlas;
class Camera;
class GlyphCache;
class TextureWatch;

/// What a graphic draws with during one frame: the transforms to the backend's pixels, the
/// atlas, the glyph cache and a reusable mesh; it counts the placeholders drawn. What is
/// submitted goes to the frame's draw list, which the render system draws where it changed.
class DrawContext {
public:
    /// `textures` counts the texture changes that records made before them must not outlive.
    DrawContext(DrawList& list, TextureId placeholderTexture, const TextureWatch& textures)
        : m_list(&list), m_placeholder(placeholderTexture), m_textures(textures) {}

    /// Sets up a frame for a surface of that size seen through the camera (may be null).
    void BeginFrame(int width, int height, const Camera* camera, const Atlas* atlas, GlyphCache* glyphs);

    /// World units to the backend's pixels (top-left origin); meaningful when hasCamera().
    const Affine2D& worldToBackend() const { return m_worldToBackend; }
    /// Screen pixels (bottom-left origin, as input and canvases count) to the backend's pixels.
    const Affine2D& screenToBackend() const { return m_screenToBackend; }
    bool hasCamera() const { return m_hasCamera; }
    const Atlas* atlas() const { return m_atlas; }
    /// Grows by one at every BeginFrame, so graphics can tell a new frame from the same one.
    unsigned frameSerial() const { return m_frameSerial; }
    GlyphCache* glyphs() const { return m_glyphs; }

    /// The scratch mesh, emptied.
    MeshBuilder& NewMesh() {
        m_mesh.Clear();
        return m_mesh;
    }
    /// Draws the scratch mesh with the texture, transformed by `toBackend`, tinted.
    void Submit(TextureId texture, const Affine2D& toBackend, Color tint);
    /// The texture coordinates of a sprite in its page.
    UVRect SpriteUV(const Sprite& sprite) const;
    TextureId SpriteTexture(const Sprite& sprite) const;
    /// The magenta and black checker of a missing sprite over the rectangle; counted.
    void DrawPlaceholder(const Affine2D& toBackend, const Rect& local);
    int placeholders() const { return m_placeholders; }

    /// The list submissions go to.
    const DrawList& list() const { return *m_list; }
    /// Sends the submissions to another list from now on.
    void SetList(DrawList& list) { m_list = &list; }
    /// While off, graphics draw afresh and leave their records alone (see DrawRecord).
    bool recordsOn() const { return m_recordsOn; }
    void SetRecordsOn(bool on) { m_recordsOn = on; }
    unsigned long long textureChanges() const;
    /// Submits a graphic's recorded items again, with the placeholders among them.
    void SubmitAgain(const DrawList& items, int placeholders);
    /// Graphics submitted again from their records since BeginFrame.
    int replayed() const { return m_replayed; }

private:
    DrawList* m_list;
    TextureId m_placeholder;
    const TextureWatch& m_textures;
    bool m_recordsOn = true;
    int m_replayed = 0;
    Affine2D m_worldToBackend;
    Affine2D m_screenToBackend;
    bool m_hasCamera = false;
    const Atlas* m_atlas = nullptr;
    GlyphCache* m_glyphs = nullptr;
    int m_placeholders = 0;
    unsigned m_frameSerial = 0;
    MeshBuilder m_mesh;
    std::vector<Vertex> m_vertices;
};
