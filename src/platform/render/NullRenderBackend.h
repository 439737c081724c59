/*
 * Stands in for a real renderer by turning calls into counters that can be read back. Texture
 * calls track how many are alive, drawing calls add to running totals, and the two present calls
 * record what was shown last. No pixels are stored, so nothing can be read back as a picture.
 */
#pragma once
#include "platform/render/RenderBackend.h"

/// A backend that draws nothing and counts what it was asked to draw: for logic tests and runs
/// that need no pictures.
class NullRenderBackend : public RenderBackend {
public:
    explicit NullRenderBackend(int width = 540, int height = 960) : m_width(width), m_height(height) {}

    void OutputSize(int& width, int& height) const override {
        width = m_width;
        height = m_height;
    }
    // Only changes what OutputSize reports from now on; the counters carry on.
    void SetOutputSize(int width, int height) {
        m_width = width;
        m_height = height;
    }
    // The id is raised before it is returned, so the first texture is 1 and 0 stays free to mean
    // no texture. Ids are not reused after a destroy.
    TextureId CreateTexture(int, int, const uint8_t*, int, TextureFilter) override {
        ++m_liveTextures;
        return ++m_lastTexture;
    }
    void UpdateTexture(TextureId, int, int, int, int, const uint8_t*, int) override {}
    void DestroyTexture(TextureId texture) override {
        if (texture != 0) --m_liveTextures;
    }
    void Clear(Color) override { ++m_clears; }
    // Counts the box's full area, since SetClip is ignored here.
    void FillBox(Color, const PixelBox& box) override { m_filled += box.area(); }
    void SetClip(const PixelBox*) override {}
    void DrawTriangles(TextureId, const Vertex*, int, const int*, int indexCount) override {
        ++m_drawCalls;
        // Three indices make a triangle, so a quad's six add 2.
        m_triangles += indexCount / 3;
    }
    // Answers false and leaves the arguments untouched.
    bool ReadPixels(std::vector<uint32_t>&, int&, int&) override { return false; }
    void Present() override {
        ++m_presents;
        m_presentedWhole = true;
        // Drops the boxes of an earlier partial present, so the list describes just the latest
        // one.
        m_presented.clear();
    }
    void PresentBoxes(const std::vector<PixelBox>& boxes) override {
        ++m_presents;
        m_presentedWhole = false;
        // Copies the list, so the caller may reuse its own. An empty list still counts as a
        // present.
        m_presented = boxes;
    }

    /// Totals since construction.
    long long drawCalls() const { return m_drawCalls; }
    long long triangles() const { return m_triangles; }
    long long clears() const { return m_clears; }
    /// Pixels filled by FillBox.
    long long filledPixels() const { return m_filled; }
    int liveTextures() const { return m_liveTextures; }
    int presents() const { return m_presents; }
    /// What the last present showed: the whole picture, or these boxes of it.
    bool presentedWhole() const { return m_presentedWhole; }
    const std::vector<PixelBox>& presentedBoxes() const { return m_presented; }

private:
    int m_width, m_height;
    TextureId m_lastTexture = 0;
    int m_liveTextures = 0;
    long long m_drawCalls = 0;
    long long m_triangles = 0;
    long long m_clears = 0;
    long long m_filled = 0;
    int m_presents = 0;
    // False with an empty box list until the first present, so check presents() to tell that state
    // from a partial present of no boxes.
    bool m_presentedWhole = false;
    std::vector<PixelBox> m_presented;
};
