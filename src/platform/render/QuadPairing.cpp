/*
 * Walks a mesh's triangles in order and flags the neighbours that together form an upright
 * rectangle of one colour. Mark keeps one unpaired triangle as the candidate and tests it against
 * the next through MakeARectangle, which finds the diagonal of the newer triangle and checks the
 * remaining corner of each against it.
 */
#include "platform/render/QuadPairing.h"

#include <cstring>

// Follows SDL_SW_RenderGeometryRaw's choice, comparisons and their order included.
namespace {

struct Triangle {
    int k[3];
};

int SharedCorners(const Triangle& a, const Triangle& b) {
    int n = 0;
    // Compares indices, not positions: two triangles that repeat a corner as separate vertices do
    // not share it.
    for (int p : a.k)
        if (p == b.k[0] || p == b.k[1] || p == b.k[2]) ++n;
    return n;
}

// The corner of t that is at or above and left of (or, with `far`, below and right of) the others.
int Corner(const Vertex* v, const Triangle& t, bool far) {
    auto beyond = [&](int i, int j) {
        return far ? v[i].x >= v[j].x && v[i].y >= v[j].y : v[i].x <= v[j].x && v[i].y <= v[j].y;
    };
    const int k0 = t.k[0], k1 = t.k[1], k2 = t.k[2];
    if (beyond(k0, k1)) return beyond(k0, k2) ? k0 : k2;
    return beyond(k1, k2) ? k1 : k2;
}

int Other(const Triangle& t, int a, int b) {
    if (t.k[0] != a && t.k[0] != b) return t.k[0];
    if (t.k[1] != a && t.k[1] != b) return t.k[1];
    return t.k[2];
}

bool RightAngle(const Vertex& a, const Vertex& b, const Vertex& c) {
    // True when c completes the box whose diagonal is a to b: for a (0,0) and b (10,10), c must be
    // (0,10) or (10,0).
    return (a.x == c.x && b.y == c.y) || (a.y == c.y && b.x == c.x);
}

// Compares the four bytes from r on, which are r, g, b and a side by side in Vertex.
bool SameColour(const Vertex& a, const Vertex& b) { return std::memcmp(&a.r, &b.r, 4) == 0; }

bool MakeARectangle(const Vertex* v, const Triangle& prev, const Triangle& cur) {
    if (SharedCorners(prev, cur) != 2) return false;
    const int a = Corner(v, cur, false), b = Corner(v, cur, true);
    // For a quad with indices 0 1 2, 0 2 3 and corner 0 at the top left, a is 0 and b is 2,
    // leaving c = 3 and c2 = 1.
    const int c = Other(cur, a, b), c2 = Other(prev, a, b);
    if (!RightAngle(v[a], v[b], v[c]) || !RightAngle(v[a], v[b], v[c2])) return false;
    return SameColour(v[a], v[b]) && SameColour(v[a], v[c]) && SameColour(v[a], v[c2]);
}

}  // namespace

void QuadPairing::Mark(const Vertex* v, const int* indices, int indexCount, std::vector<uint8_t>& blitted) {
    // One or two indices left over after the last whole triangle are ignored.
    const int count = indexCount / 3;
    blitted.assign(static_cast<size_t>(count), 0);
    int prev = -1;
    for (int i = 0; i < count; ++i) {
        const int* p = indices + 3 * i;
        if (prev >= 0) {
            const int* q = indices + 3 * prev;
            if (MakeARectangle(v, {{q[0], q[1], q[2]}}, {{p[0], p[1], p[2]}})) {
                blitted[static_cast<size_t>(prev)] = blitted[static_cast<size_t>(i)] = 1;
                // A paired triangle is used up: the next one starts a new candidate and cannot
                // pair with it.
                prev = -1;
                continue;
            }
        }
        prev = i;
    }
}
