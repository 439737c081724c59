#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/PixelBox.h"
#include "platform/render/RenderBackend.h"

/// The triangles of one frame as the graphics submitted them, one item per submission, kept so
/// that the next frame can be compared with it and only what changed is drawn again.
class DrawList {
public:
    struct Item {
        TextureId texture = 0;
        int firstVertex = 0, vertexCount = 0;
        int firstIndex = 0, indexCount = 0;  // indices relative to the item's first vertex
        uint64_t hash = 0;                   // of the texture, the vertices and the indices
        PixelBox box;                        // every pixel the item may touch
    };

    /// Forgets the items, keeping the buffers.
    void Clear();
    /// Records a submission; empty ones are left out.
    void Add(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    /// Adds the items of another list from `firstItem` on, as they are (hashes and boxes kept).
    void Append(const DrawList& other, size_t firstItem = 0);
    const std::vector<Item>& items() const { return m_items; }
    const Vertex* vertices(const Item& item) const { return m_vertices.data() + item.firstVertex; }
    const int* indices(const Item& item) const { return m_indices.data() + item.firstIndex; }
    void Swap(DrawList& other);
    /// The index of the first item that differs between the lists (in texture, triangles or
    /// box) or that only one of them has; npos when they are alike.
    static size_t FirstDifference(const DrawList& a, const DrawList& b);
    static constexpr size_t npos = static_cast<size_t>(-1);

private:
    std::vector<Item> m_items;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;

    static PixelBox Bounds(const Vertex* vertices, int count);
};
