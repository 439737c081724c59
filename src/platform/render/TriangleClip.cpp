/*
 * Clips triangles against a pixel rectangle by cutting each one along the four sides in turn and
 * emitting what is left as a fan. Fits and ToBox decide through the same NeedsCut test, so a mesh
 * that Fits accepts leaves ToBox with its vertices and whole triangles unchanged. Both step
 * through the indices in threes and ignore an incomplete group at the end.
 */
#include "platform/render/TriangleClip.h"

#include <cmath>

namespace {

// True when two corners share a y and two share an x, as in (0,0), (4,0), (0,3). The comparison is
// exact, so the slightest rotation makes a triangle count as turned. Two identical corners also
// pass.
bool Upright(const Vertex& a, const Vertex& b, const Vertex& c) {
    const bool horizontal = a.y == b.y || b.y == c.y || c.y == a.y;
    const bool vertical = a.x == b.x || b.x == c.x || c.x == a.x;
    return horizontal && vertical;
}

bool Inside(const Vertex& v, const PixelBox& box) {
    return v.x >= static_cast<float>(box.x0) && v.x <= static_cast<float>(box.x1) &&
           v.y >= static_cast<float>(box.y0) && v.y <= static_cast<float>(box.y1);
}

bool NeedsCut(const Vertex& a, const Vertex& b, const Vertex& c, const PixelBox& box) {
    return !Upright(a, b, c) && !(Inside(a, box) && Inside(b, box) && Inside(c, box));
}

uint8_t Lerp(uint8_t a, uint8_t b, float t) {
    // The difference is taken in float because it may be negative: 200 to 100 at t 0.25 gives 175.
    // With t in 0..1 the result stays between the two inputs and fits a byte.
    return static_cast<uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, Lerp(a.r, b.r, t), Lerp(a.g, b.g, t),
            Lerp(a.b, b.b, t),     Lerp(a.a, b.a, t),     a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
}

// One side of the box: keeps the part of the polygon where sign * (coordinate - edge) >= 0.
void CutSide(std::vector<Vertex>& polygon, bool alongX, float edge, float sign) {
    std::vector<Vertex> kept;
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % n];
        const float da = sign * ((alongX ? a.x : a.y) - edge), db = sign * ((alongX ? b.x : b.y) - edge);
        if (da >= 0) kept.push_back(a);
        // The signs differ here, so da - db cannot be zero and t lies in 0..1. With edge 10, sign
        // 1 and x going from 4 to 16, da is -6, db is 6, t is 0.5 and the new corner sits at x 10.
        if ((da >= 0) != (db >= 0)) kept.push_back(Between(a, b, da / (da - db)));
    }
    polygon.swap(kept);
}

}  // namespace

bool TriangleClip::Fits(const Vertex* v, const int* indices, int indexCount, const PixelBox& box) {
    for (int t = 0; t + 2 < indexCount; t += 3)
        if (NeedsCut(v[indices[t]], v[indices[t + 1]], v[indices[t + 2]], box)) return false;
    return true;
}

void TriangleClip::ToBox(const Vertex* v, int vertexCount, const int* indices, int indexCount, const PixelBox& box,
                         std::vector<Vertex>& outVertices, std::vector<int>& outIndices) {
    outVertices.assign(v, v + vertexCount);
    outIndices.clear();
    std::vector<Vertex> polygon;
    for (int t = 0; t + 2 < indexCount; t += 3) {
        // These references point into the input, so growth of outVertices does not disturb them; v
        // must therefore not be the storage of outVertices.
        const Vertex &a = v[indices[t]], &b = v[indices[t + 1]], &c = v[indices[t + 2]];
        if (!NeedsCut(a, b, c, box)) {
            outIndices.insert(outIndices.end(), indices + t, indices + t + 3);
            continue;
        }
        polygon.assign({a, b, c});
        CutSide(polygon, true, static_cast<float>(box.x0), 1);
        CutSide(polygon, true, static_cast<float>(box.x1), -1);
        CutSide(polygon, false, static_cast<float>(box.y0), 1);
        CutSide(polygon, false, static_cast<float>(box.y1), -1);
        const int base = static_cast<int>(outVertices.size());
        outVertices.insert(outVertices.end(), polygon.begin(), polygon.end());
        // The cut polygon is convex, so a fan from its first corner covers it: five corners give
        // (0,1,2), (0,2,3), (0,3,4), each plus base. Fewer than three corners, as when the
        // triangle lies wholly outside, add no indices.
        for (int k = 1; k + 1 < static_cast<int>(polygon.size()); ++k) {
            outIndices.push_back(base);
            outIndices.push_back(base + k);
            outIndices.push_back(base + k + 1);
        }
    }
}
