#include "platform/render/SpriteMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"

namespace {

// Shrinks a pair of borders that together exceed the length, keeping their ratio.
void FitBorders(float& lo, float& hi, float length) {
    const float sum = lo + hi;
    if (sum > length && sum > 0) {
        lo *= length / sum;
        hi *= length / sum;
    }
}

// The point of the square [-1, 1]^2 boundary in the direction of the angle (degrees).
Vector2 SquarePoint(float deg) {
    const float rad = deg * Mathf::Deg2Rad;
    const float c = std::cos(rad), s = std::sin(rad);
    const float m = std::max(std::fabs(c), std::fabs(s));
    return {c / m, s / m};
}

MeshBuilder::LocalVertex Place(const Rect& rect, const UVRect& uv, Vector2 unit) {
    const float fx = (unit.x + 1) / 2, fy = (unit.y + 1) / 2;
    return {{rect.x + rect.width * fx, rect.y + rect.height * fy}, uv.At(fx, fy)};
}

}  // namespace

void SpriteMesh::Sliced(MeshBuilder& mesh, const Rect& rect, const UVRect& uv, const float border[4],
                        const float borderFraction[4], const Rect* clip) {
    float l = border[0], b = border[1], r = border[2], t = border[3];
    FitBorders(l, r, rect.width);
    FitBorders(b, t, rect.height);
    const float xs[4] = {rect.x, rect.x + l, rect.xMax() - r, rect.xMax()};
    const float ys[4] = {rect.y, rect.y + b, rect.yMax() - t, rect.yMax()};
    const float fx[4] = {0, borderFraction[0], 1 - borderFraction[2], 1};
    const float fy[4] = {0, borderFraction[1], 1 - borderFraction[3], 1};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const Rect cell = Rect::MinMax({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]});
            const Vector2 lo = uv.At(fx[i], fy[j]), hi = uv.At(fx[i + 1], fy[j + 1]);
            mesh.AddQuad(cell, {lo.x, lo.y, hi.x, hi.y}, clip);
        }
    }
}

void SpriteMesh::Radial360(MeshBuilder& mesh, const Rect& rect, const UVRect& uv, float amount, int origin,
                           bool clockwise) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0) return;
    // Angles are measured in the unit square, so a quarter of the fill is a quarter of the sides.
    static const float kOriginAngle[4] = {-90, 0, 90, 180};
    const float start = kOriginAngle[std::clamp(origin, 0, 3)];
    const float dir = clockwise ? -1.0f : 1.0f;
    const float sweep = 360.0f * amount;
    MeshBuilder::LocalVertex points[8];
    int n = 0;
    points[n++] = Place(rect, uv, {0, 0});
    points[n++] = Place(rect, uv, SquarePoint(start));
    // Corners sit at 45 + 90k degrees; the first one past the start lies within 90 degrees.
    const float rel = Mathf::Repeat(dir * (45.0f - start), 90.0f);
    for (float d = rel > 0 ? rel : 90.0f; d < sweep; d += 90.0f) points[n++] = Place(rect, uv, SquarePoint(start + dir * d));
    points[n++] = Place(rect, uv, SquarePoint(start + dir * sweep));
    mesh.AddFan(points, n);
}
