/*
 * Stores a frame's submissions in two shared buffers, one of vertices and one of indices, with an
 * item for each that marks its ranges, hash and pixel box. Add computes the hash and box once;
 * Append copies them along with the data, and FirstDifference uses them to compare two lists
 * cheaply.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/core/Hash64.h"

static_assert(sizeof(Vertex) == 20, "vertices are hashed as their bytes, so they must have no padding");

void DrawList::Clear() {
    m_items.clear();
    m_vertices.clear();
    m_indices.clear();
}

// All three are exchanged together, since the items hold offsets into their own list's buffers.
void DrawList::Swap(DrawList& other) {
    m_items.swap(other.m_items);
    m_vertices.swap(other.m_vertices);
    m_indices.swap(other.m_indices);
}

void DrawList::Add(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    Item item;
    item.texture = texture;
    item.firstVertex = static_cast<int>(m_vertices.size());
    item.vertexCount = vertexCount;
    item.firstIndex = static_cast<int>(m_indices.size());
    item.indexCount = indexCount;
    // Each hash seeds the next, so the final value depends on texture, vertices and indices
    // together.
    uint64_t h = Hash64::Mix(Hash64::kSeed, static_cast<uint64_t>(texture));
    h = Hash64::Of(vertices, sizeof(Vertex) * static_cast<size_t>(vertexCount), h);
    item.hash = Hash64::Of(indices, sizeof(int) * static_cast<size_t>(indexCount), h);
    item.box = Bounds(vertices, vertexCount);
    m_vertices.insert(m_vertices.end(), vertices, vertices + vertexCount);
    m_indices.insert(m_indices.end(), indices, indices + indexCount);
    m_items.push_back(item);
}

void DrawList::Append(const DrawList& other, size_t firstItem) {
    if (firstItem >= other.m_items.size()) return;
    // Items are stored in the order they were added, so those from `firstItem` on own the ends
    // of the buffers.
    const Item& first = other.m_items[firstItem];
    // Offsets move by the same amount for all copied items: with 100 vertices here and a first
    // item starting at 40 there, the shift is 60, and an item at 44 lands at 104. The index values
    // need no change, being relative to their item's first vertex. The other list must not be this
    // one, as a vector cannot insert a range of itself.
    const int vertexShift = static_cast<int>(m_vertices.size()) - first.firstVertex;
    const int indexShift = static_cast<int>(m_indices.size()) - first.firstIndex;
    m_vertices.insert(m_vertices.end(), other.m_vertices.begin() + first.firstVertex, other.m_vertices.end());
    m_indices.insert(m_indices.end(), other.m_indices.begin() + first.firstIndex, other.m_indices.end());
    for (size_t i = firstItem; i < other.m_items.size(); ++i) {
        Item item = other.m_items[i];
        item.firstVertex += vertexShift;
        item.firstIndex += indexShift;
        m_items.push_back(item);
    }
}

size_t DrawList::FirstDifference(const DrawList& a, const DrawList& b) {
    const size_t common = std::min(a.m_items.size(), b.m_items.size());
    for (size_t i = 0; i < common; ++i) {
        const Item& x = a.m_items[i];
        const Item& y = b.m_items[i];
        // The cheap fields come first, so most differing items never reach the byte comparison,
        // which settles equal hashes of different data. The counts must be checked before it,
        // because the sizes are taken from x alone and would otherwise read past y's range.
        const bool same = x.texture == y.texture && x.hash == y.hash && x.box == y.box &&
                          x.vertexCount == y.vertexCount && x.indexCount == y.indexCount &&
                          std::memcmp(a.vertices(x), b.vertices(y), sizeof(Vertex) * static_cast<size_t>(x.vertexCount)) == 0 &&
                          std::memcmp(a.indices(x), b.indices(y), sizeof(int) * static_cast<size_t>(x.indexCount)) == 0;
        if (!same) return i;
    }
    // When one list is the start of the other, the first extra item is the difference: 3 items
    // against 5 give 3.
    return a.m_items.size() == b.m_items.size() ? npos : common;
}

// One pixel more on each side than the corners: rasterizers round corners to the nearest pixel
// centre, and a software blit snaps them to whole pixels.
PixelBox DrawList::Bounds(const Vertex* vertices, int count) {
    // The limits start inverted so that the first vertex replaces them; Add has already turned
    // away empty submissions.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (int i = 0; i < count; ++i) {
        x0 = std::min(x0, vertices[i].x);
        y0 = std::min(y0, vertices[i].y);
        x1 = std::max(x1, vertices[i].x);
        y1 = std::max(y1, vertices[i].y);
    }
    constexpr float kLimit = 1 << 24;  // far outside any screen; keeps the casts defined
    auto clampInt = [](float v) { return static_cast<int>(std::fmax(-kLimit, std::fmin(kLimit, v))); };
    // Rounds outwards before widening: an x range of 10.2 to 20.5 becomes 9 to 22.
    return {clampInt(std::floor(x0)) - 1, clampInt(std::floor(y0)) - 1, clampInt(std::ceil(x1)) + 1,
            clampInt(std::ceil(y1)) + 1};
}

