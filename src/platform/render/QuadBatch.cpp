/*
 * Gathers triangles into shared vertex and index arrays until the texture changes or Flush is
 * called, so they reach the backend in the order they were added.
 */
#include "platform/render/QuadBatch.h"

void QuadBatch::Add(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                    int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    if (texture != m_texture) {
        Flush();
        m_texture = texture;
    }
    // Indices are rebased onto the pending vertices: with 4 waiting, a new quad's index 2 becomes
    // 6.
    const int base = static_cast<int>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices, vertices + vertexCount);
    for (int i = 0; i < indexCount; ++i) m_indices.push_back(base + indices[i]);
}

void QuadBatch::Flush() {
    // Nothing pending makes no backend call and is not counted.
    if (m_indices.empty()) return;
    m_backend.DrawTriangles(m_texture, m_vertices.data(), static_cast<int>(m_vertices.size()), m_indices.data(),
                            static_cast<int>(m_indices.size()));
    ++m_drawCalls;
    m_vertices.clear();
    m_indices.clear();
}
