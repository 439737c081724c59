#pragma once
#include <vector>

#include "platform/render/RenderBackend.h"

/// Collects triangles and hands runs of one texture to the backend in one call. The buffers are
/// kept from frame to frame, so steady drawing allocates nothing.
class QuadBatch {
public:
    explicit QuadBatch(RenderBackend& backend) : m_backend(backend) {}

    /// Appends vertices with indices relative to the first of them; flushes first when the
    /// texture differs from the pending run.
    void Add(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    /// Draws the pending run.
    void Flush();
    /// Starts a new frame's count of draw calls.
    void ResetCount() { m_drawCalls = 0; }
    int drawCalls() const { return m_drawCalls; }

private:
    RenderBackend& m_backend;
    TextureId m_texture = 0;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    int m_drawCalls = 0;
};
