/*
 * Draws one textured, tinted triangle straight into a 32-bit pixel buffer, blending it over what
 * is there. Draw fills a Setup in a fixed order: corners, signed area, texel corners, pixel box,
 * edge weights, colours; later steps read what earlier ones stored. FillRows then walks the box
 * row by row, using three edge weights both to test coverage and to interpolate texel position and
 * tint. Each refusal comes before the first pixel is written, so a caller that gets false can hand
 * the same triangle to SDL.
 */
#include "platform/render/SoftTriangle.h"

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <cstring>

// The set-up below follows SDL 2.26's SDL_SW_BlitTriangle step for step (coordinates doubled for
// half-pixel centres, edge functions, the top-left rule, texture corners pulled in by one), as
// every rounding in it shows in the picture.
namespace {

constexpr int kFixedBits = 1;
// In whole pixels the limit is 8192: a corner at 8191 doubles to 16382 and passes, one at 8192 is
// refused.
constexpr long long kCoordinateLimit = 1 << 14;  // doubled coordinates: edge products stay in an int

struct Point {
    int x, y;
};

// Positive when a, b, c turn clockwise on a screen whose y grows downwards: (0,0), (2,0), (0,2)
// gives 4. The size is twice the triangle's area in doubled units.
long long Cross(const Point& a, const Point& b, long long cx, long long cy) {
    return static_cast<long long>(b.x - a.x) * (cy - a.y) - static_cast<long long>(b.y - a.y) * (cx - a.x);
}

// A clockwise outline runs right along its top edge and up its left edges; the other winding
// reverses both. Two triangles sharing an edge thus give a pixel centre lying on it to just one of
// them, and blending does not hit it twice.
bool TopLeft(const Point& a, const Point& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// floor(n / area) and its remainder, for a numerator that grows by a fixed step per pixel: SDL
// divides at each pixel, the quotient and remainder carried along a row give the same numbers.
struct Stepper {
    // Between calls q * area + r equals the numerator and 0 <= r < area. The area must be set
    // before SetStep or Start.
    long long q = 0, r = 0, dq = 0, dr = 0, area = 1;

    void SetStep(long long step) {
        dq = step / area;
        dr = step % area;
        // C++ division truncates towards zero, so a negative step is moved to its floor: -7 over 4
        // gives -1 rest -3, which becomes -2 rest 1.
        if (dr < 0) {
            dr += area;
            --dq;
        }
    }
    void Start(long long n) {  // n >= 0 on every covered pixel, so truncation is the floor
        q = n / area;
        r = n % area;
    }
    void Step() {
        q += dq;
        r += dr;
        // One carry is enough, as r and dr are both below area and their sum is below twice that.
        if (r >= area) {
            r -= area;
            ++q;
        }
    }
};

// A value given at the three corners, as SDL interpolates it: (w0 k0 + w1 k1 + w2 k2 + base) / area.
struct Weights {
    long long k0, k1, k2, base;
};

struct Setup {
    Point d[3];
    int left = 0, top = 0, width = 0, height = 0;
    long long area = 0;
    long long w0Row = 0, w1Row = 0, w2Row = 0;
    long long stepX[3] = {}, stepY[3] = {};
    // 0 for a top or left edge, otherwise -1. Weights are whole numbers, so -1 turns "at least 0"
    // into "above 0" and drops centres exactly on that edge.
    long long bias[3] = {};
    Weights u{}, v{};
    Weights colour[4]{};
    bool uniform = true, modulateColour = false, modulateAlpha = false;
    unsigned mod[4] = {255, 255, 255, 255};
};

// The bias counts only in this test; interpolation takes the plain weights, which still sum to the
// area.
bool Covered(long long w0, long long w1, long long w2, const Setup& s) {
    return w0 + s.bias[0] >= 0 && w1 + s.bias[1] >= 0 && w2 + s.bias[2] >= 0;
}

void Start(Stepper& st, const Weights& k, const Setup& s, long long w0, long long w1, long long w2) {
    st.area = s.area;
    st.SetStep(s.stepX[0] * k.k0 + s.stepX[1] * k.k1 + s.stepX[2] * k.k2);
    st.Start(w0 * k.k0 + w1 * k.k1 + w2 * k.k2 + k.base);
}

template <bool kAlphaTarget, bool kUniform>
void FillRows(const Setup& s, const SoftImage& texture, const SoftImage& target) {
    long long w0Row = s.w0Row, w1Row = s.w1Row, w2Row = s.w2Row;
    for (int y = 0; y < s.height; ++y, w0Row += s.stepY[0], w1Row += s.stepY[1], w2Row += s.stepY[2]) {
        long long w0 = w0Row, w1 = w1Row, w2 = w2Row;
        int x = 0;
        // The steppers start at the first covered pixel, not at the box's left side, because
        // outside the triangle the numerators may be negative and Start would round them wrongly.
        for (; x < s.width && !Covered(w0, w1, w2, s); ++x) w0 += s.stepX[0], w1 += s.stepX[1], w2 += s.stepX[2];
        if (x == s.width) continue;
        Stepper su, sv, sc[4];
        Start(su, s.u, s, w0, w1, w2);
        Start(sv, s.v, s, w0, w1, w2);
        if (!kUniform)
            for (int k = 0; k < 4; ++k) Start(sc[k], s.colour[k], s, w0, w1, w2);
        // The pitch counts bytes, so the row offset is added before the cast; s.left counts pixels
        // and comes after it.
        auto* out = reinterpret_cast<uint32_t*>(target.pixels + static_cast<long>(s.top + y) * target.pitch) + s.left;
        // The covered pixels of a row are one run: each edge bounds a half-line.
        for (; x < s.width && Covered(w0, w1, w2, s); ++x) {
            uint32_t texel;
            std::memcpy(&texel, texture.pixels + sv.q * texture.pitch + su.q * 4, 4);
            unsigned sr = texel & 255, sg = (texel >> 8) & 255, sb = (texel >> 16) & 255, sa = texel >> 24;
            const unsigned mr = kUniform ? s.mod[0] : static_cast<unsigned>(sc[0].q);
            const unsigned mg = kUniform ? s.mod[1] : static_cast<unsigned>(sc[1].q);
            const unsigned mb = kUniform ? s.mod[2] : static_cast<unsigned>(sc[2].q);
            const unsigned ma = kUniform ? s.mod[3] : static_cast<unsigned>(sc[3].q);
            if (s.modulateColour) sr = sr * mr / 255, sg = sg * mg / 255, sb = sb * mb / 255;
            if (s.modulateAlpha) sa = sa * ma / 255;
            // The source is multiplied by its alpha first, each division truncating: 200 at alpha
            // 128 gives 100. Over a target of 50, keep is 127 and adds 24, making 124. The two
            // parts cannot pass 255 together, so no channel spills into its neighbour.
            if (sa < 255) sr = sr * sa / 255, sg = sg * sa / 255, sb = sb * sa / 255;
            const uint32_t d = out[x];
            const unsigned keep = 255 - sa;
            const uint32_t rgb = ((sr + keep * ((d >> 16) & 255) / 255) << 16) |
                                 ((sg + keep * ((d >> 8) & 255) / 255) << 8) | (sb + keep * (d & 255) / 255);
            out[x] = kAlphaTarget ? rgb | ((sa + keep * (d >> 24) / 255) << 24) : rgb;
            w0 += s.stepX[0], w1 += s.stepX[1], w2 += s.stepX[2];
            su.Step();
            sv.Step();
            if (!kUniform)
                for (auto& c : sc) c.Step();
        }
    }
}

// Pixel corners in doubled coordinates and texel corners, as SDL's queue makes them.
void Corners(const SoftImage& texture, const Vertex* const (&v)[3], Point (&d)[3], Point (&t)[3]) {
    for (int i = 0; i < 3; ++i) {
        // The cast drops the fraction, so 10.7 becomes pixel 10 and is stored as 20.
        d[i] = {static_cast<int>(v[i]->x) * (1 << kFixedBits), static_cast<int>(v[i]->y) * (1 << kFixedBits)};
        t[i] = {static_cast<int>(v[i]->u * static_cast<float>(texture.width)),
                static_cast<int>(v[i]->v * static_cast<float>(texture.height))};
    }
}

// Sampling reaches the largest corner texel included, so corners on the far edge step back one.
bool PullTexelCorners(const SoftImage& texture, Point (&t)[3]) {
    const int minX = std::min({t[0].x, t[1].x, t[2].x}), maxX = std::max({t[0].x, t[1].x, t[2].x});
    const int minY = std::min({t[0].y, t[1].y, t[2].y}), maxY = std::max({t[0].y, t[1].y, t[2].y});
    // With a 64 texel wide texture, corners at 0 and 64 become 0 and 63. When all corners share
    // one column nothing moves, so a triangle wholly at 64 fails the range test below. Covered
    // pixels mix the corners with non-negative weights, so checking the corners bounds every
    // sample.
    for (Point& p : t) {
        if (maxX > minX && p.x == maxX) --p.x;
        if (maxY > minY && p.y == maxY) --p.y;
    }
    for (const Point& p : t)
        if (p.x < 0 || p.y < 0 || p.x >= texture.width || p.y >= texture.height) return false;
    return true;
}

bool InRange(const Point (&d)[3]) {
    for (const Point& p : d)
        if (std::llabs(p.x) >= kCoordinateLimit || std::llabs(p.y) >= kCoordinateLimit) return false;
    return true;
}

void Bounds(Setup& s, const PixelBox& clip) {
    const int minX = std::min({s.d[0].x, s.d[1].x, s.d[2].x}), maxX = std::max({s.d[0].x, s.d[1].x, s.d[2].x});
    const int minY = std::min({s.d[0].y, s.d[1].y, s.d[2].y}), maxY = std::max({s.d[0].y, s.d[1].y, s.d[2].y});
    // The right and bottom sides are exclusive: doubled corners 20 to 40 give pixels 10 to 19.
    const PixelBox box{minX >> kFixedBits, minY >> kFixedBits, (minX >> kFixedBits) + ((maxX - minX) >> kFixedBits),
                       (minY >> kFixedBits) + ((maxY - minY) >> kFixedBits)};
    // FillRows has no bounds check of its own, so the clip must already lie inside the target. An
    // empty result leaves zero width and height, and no row is walked.
    const PixelBox drawn = box.empty() ? PixelBox{} : PixelBox::Intersect(box, clip);
    s.left = drawn.x0;
    s.top = drawn.y0;
    s.width = drawn.empty() ? 0 : drawn.width();
    s.height = drawn.empty() ? 0 : drawn.height();
}

// Weight i belongs to the edge opposite corner i. The sign makes the weights positive inside for
// either winding, and each step covers one whole pixel, two doubled units.
void Edges(Setup& s, bool clockwise) {
    const Point(&d)[3] = s.d;
    const long long sign = clockwise ? 1 : -1;
    s.stepX[0] = sign * ((d[1].y - d[2].y) << kFixedBits);
    s.stepX[1] = sign * ((d[2].y - d[0].y) << kFixedBits);
    s.stepX[2] = sign * ((d[0].y - d[1].y) << kFixedBits);
    s.stepY[0] = sign * ((d[2].x - d[1].x) << kFixedBits);
    s.stepY[1] = sign * ((d[0].x - d[2].x) << kFixedBits);
    s.stepY[2] = sign * ((d[1].x - d[0].x) << kFixedBits);
    // Weights are taken at the pixel's centre: left 10 gives 21, which is 10.5 doubled. This reads
    // the box, so Bounds must have run.
    const long long px = (static_cast<long long>(s.left) << kFixedBits) + (1 << kFixedBits) / 2;
    const long long py = (static_cast<long long>(s.top) << kFixedBits) + (1 << kFixedBits) / 2;
    s.w0Row = sign * Cross(d[1], d[2], px, py);
    s.w1Row = sign * Cross(d[2], d[0], px, py);
    s.w2Row = sign * Cross(d[0], d[1], px, py);
    s.bias[0] = TopLeft(d[1], d[2], clockwise) ? 0 : -1;
    s.bias[1] = TopLeft(d[2], d[0], clockwise) ? 0 : -1;
    s.bias[2] = TopLeft(d[0], d[1], clockwise) ? 0 : -1;
}

bool Texels(Setup& s, const Point (&t)[3]) {
    // SDL keeps corner times area in an int; past that its sums wrap.
    const long long baseU = t[2].x * s.area, baseV = t[2].y * s.area;
    // For example, a corner at texel 2000 with an area of 2,000,000 needs 4,000,000,000 and is
    // refused.
    if (baseU > INT32_MAX || baseV > INT32_MAX) return false;
    // The weights sum to the area, so corner 2 can go into the base and the others be stored as
    // differences from it.
    s.u = {t[0].x - t[2].x, t[1].x - t[2].x, 0, baseU};
    s.v = {t[0].y - t[2].y, t[1].y - t[2].y, 0, baseV};
    return true;
}

void Colours(Setup& s, const Vertex* const (&v)[3]) {
    auto same = [](const Vertex& a, const Vertex& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    s.uniform = same(*v[0], *v[1]) && same(*v[1], *v[2]);
    s.modulateColour = s.modulateAlpha = false;
    for (const Vertex* p : v) {
        // Skipping the multiplication when every corner is 255 changes nothing, as x * 255 / 255
        // is x.
        s.modulateColour = s.modulateColour || p->r != 255 || p->g != 255 || p->b != 255;
        s.modulateAlpha = s.modulateAlpha || p->a != 255;
    }
    s.mod[0] = v[0]->r, s.mod[1] = v[0]->g, s.mod[2] = v[0]->b, s.mod[3] = v[0]->a;
    s.colour[0] = {v[0]->r, v[1]->r, v[2]->r, 0};
    s.colour[1] = {v[0]->g, v[1]->g, v[2]->g, 0};
    s.colour[2] = {v[0]->b, v[1]->b, v[2]->b, 0};
    s.colour[3] = {v[0]->a, v[1]->a, v[2]->a, 0};
}

}  // namespace

// True means the triangle is finished, even when it was flat or fully clipped.
bool SoftTriangle::Draw(const SoftImage& texture, const SoftImage& target, const PixelBox& clip, const Vertex& a,
                        const Vertex& b, const Vertex& c) {
    const Vertex* const v[3] = {&a, &b, &c};
    Setup s;
    Point t[3];
    Corners(texture, v, s.d, t);
    if (!InRange(s.d)) return false;
    const long long signedArea = Cross(s.d[0], s.d[1], s.d[2].x, s.d[2].y);
    // This must also come before the steppers, which divide by the area.
    if (signedArea == 0) return true;  // flat: SDL draws nothing
    if (!PullTexelCorners(texture, t)) return false;
    s.area = std::llabs(signedArea);
    if (!Texels(s, t)) return false;
    Bounds(s, clip);
    Edges(s, signedArea > 0);
    Colours(s, v);
    if (target.hasAlpha)
        s.uniform ? FillRows<true, true>(s, texture, target) : FillRows<true, false>(s, texture, target);
    else
        s.uniform ? FillRows<false, true>(s, texture, target) : FillRows<false, false>(s, texture, target);
    return true;
}
