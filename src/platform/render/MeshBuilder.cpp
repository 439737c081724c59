/*
 * Collects quads and fans as indexed triangles in shared vertex and index arrays. Each shape's
 * indices are offset by the vertex count before it, so shapes can be appended in any order.
 * Clipping cuts position and texture coordinates together, so the image is cropped, not squeezed.
 */
#include "platform/render/MeshBuilder.h"

UVRect UVRect::Sub(const UVRect& uv, const Rect& whole, const Rect& part) {
    // For a whole from x 10 with width 20 and a part from 15 to 25, the fractions are 0.25 and
    // 0.75. A side of zero length falls back to 0 and 1, which avoids dividing by zero.
    const float fx0 = whole.width != 0 ? (part.x - whole.x) / whole.width : 0;
    const float fy0 = whole.height != 0 ? (part.y - whole.y) / whole.height : 0;
    const float fx1 = whole.width != 0 ? (part.xMax() - whole.x) / whole.width : 1;
    const float fy1 = whole.height != 0 ? (part.yMax() - whole.y) / whole.height : 1;
    const Vector2 lo = uv.At(fx0, fy0), hi = uv.At(fx1, fy1);
    return {lo.x, lo.y, hi.x, hi.y};
}

void MeshBuilder::AddQuad(const Rect& rect, const UVRect& uv, const Rect* clip) {
    Rect r = rect;
    UVRect t = uv;
    if (clip) {
        r = Rect::Intersect(rect, *clip);
        if (r.width <= 0 || r.height <= 0) return;
        t = UVRect::Sub(uv, rect, r);
    }
    if (r.width == 0 || r.height == 0) return;
    const int base = static_cast<int>(m_vertices.size());
    m_vertices.push_back({{r.x, r.y}, {t.u0, t.v0}});
    m_vertices.push_back({{r.xMax(), r.y}, {t.u1, t.v0}});
    m_vertices.push_back({{r.xMax(), r.yMax()}, {t.u1, t.v1}});
    m_vertices.push_back({{r.x, r.yMax()}, {t.u0, t.v1}});
    // Split along the other diagonal: SDL 2.26's software renderer turns two-triangle rectangles
    // into blits and, for the 0-1-2 / 0-2-3 split of a large magnified sprite, drops one half.
    const int quad[6] = {0, 1, 3, 1, 2, 3};
    for (int i : quad) m_indices.push_back(base + i);
}

void MeshBuilder::AddFan(const LocalVertex* points, int count) {
    if (count < 3) return;
    const int base = static_cast<int>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), points, points + count);
    // Five points give three triangles: 0-1-2, 0-2-3 and 0-3-4.
    for (int i = 1; i + 1 < count; ++i) {
        m_indices.push_back(base);
        m_indices.push_back(base + i);
        m_indices.push_back(base + i + 1);
    }
}
