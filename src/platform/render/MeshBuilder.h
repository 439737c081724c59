#pragma once
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/render/Rect.h"

/// Texture coordinates of a rectangle: (u0, v0) at its bottom-left corner, (u1, v1) at its
/// top-right. Textures count rows top-down, so v0 is usually the larger one.
struct UVRect {
    float u0 = 0, v0 = 1, u1 = 1, v1 = 0;

    /// The coordinates at a fraction (fx, fy) of the rectangle from its bottom-left.
    constexpr Vector2 At(float fx, float fy) const { return {u0 + (u1 - u0) * fx, v0 + (v1 - v0) * fy}; }
    /// The part of these coordinates that a sub-rectangle `part` of `whole` covers.
    static UVRect Sub(const UVRect& uv, const Rect& whole, const Rect& part);
};

/// Triangles of one drawing in the graphic's local space, before the transform to the screen.
/// Kept by the draw context and refilled for every graphic, so it stops allocating once warm.
class MeshBuilder {
public:
    struct LocalVertex {
        Vector2 position;
        Vector2 uv;
    };

    void Clear() {
        m_vertices.clear();
        m_indices.clear();
    }
    /// A rectangle mapped to the coordinates; with a clip rectangle only their overlap.
    void AddQuad(const Rect& rect, const UVRect& uv, const Rect* clip = nullptr);
    /// A convex fan around the first point (which must lie inside).
    void AddFan(const LocalVertex* points, int count);

    const std::vector<LocalVertex>& vertices() const { return m_vertices; }
    const std::vector<int>& indices() const { return m_indices; }
    bool empty() const { return m_indices.empty(); }

private:
    std::vector<LocalVertex> m_vertices;
    std::vector<int> m_indices;
};
