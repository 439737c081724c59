#pragma once
#include "platform/render/RenderBackend.h"

/// A backend that passes everything on to another and counts the changes to textures: a frame
/// drawn again only where its triangles changed would miss a texture whose pixels changed under
/// the same triangles.
class TextureWatch : public RenderBackend {
public:
    explicit TextureWatch(RenderBackend& inner) : m_inner(inner) {}

    /// Grows at every texture made, changed or destroyed. The figures are unique across all
    /// watches of the process, so a figure seen through one backend never matches another's.
    unsigned long long changes() const { return m_changes; }

    void OutputSize(int& width, int& height) const override { m_inner.OutputSize(width, height); }
    TextureId CreateTexture(int width, int height, const uint8_t* rgba, int pitchBytes, TextureFilter filter) override {
        Count();
        return m_inner.CreateTexture(width, height, rgba, pitchBytes, filter);
    }
    void UpdateTexture(TextureId texture, int x, int y, int width, int height, const uint8_t* rgba,
                       int pitchBytes) override {
        Count();
        m_inner.UpdateTexture(texture, x, y, width, height, rgba, pitchBytes);
    }
    void DestroyTexture(TextureId texture) override {
        Count();
        m_inner.DestroyTexture(texture);
    }
    void Clear(Color color) override { m_inner.Clear(color); }
    void FillBox(Color color, const PixelBox& box) override { m_inner.FillBox(color, box); }
    void SetClip(const PixelBox* box) override { m_inner.SetClip(box); }
    bool KeepsPicture() const override { return m_inner.KeepsPicture(); }
    void DrawTriangles(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override {
        m_inner.DrawTriangles(texture, vertices, vertexCount, indices, indexCount);
    }
    bool ReadPixels(std::vector<uint32_t>& rgb, int& width, int& height) override {
        return m_inner.ReadPixels(rgb, width, height);
    }
    void Present() override { m_inner.Present(); }
    void PresentBoxes(const std::vector<PixelBox>& boxes) override { m_inner.PresentBoxes(boxes); }

private:
    RenderBackend& m_inner;
    unsigned long long m_changes = 0;
    static inline unsigned long long s_allChanges = 0;

    void Count() { m_changes = ++s_allChanges; }
};
