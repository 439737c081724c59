/*
 * Checks the triangle meshes built for filled, sliced and simple images, and the rect that keeps a
 * sprite's proportions. Most checks go through Fill, which builds a mesh for one fill setting, and
 * Measure, which reduces it to area, centroid and bounds. That way the fill tests describe the
 * covered shape and do not depend on how it is cut into triangles. The sliced test is the
 * exception and reads vertices by index. No renderer or canvas is involved.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/ImageGeometry.h"

namespace {

// What a mesh covers. For a mesh without triangles only area means anything: the centroid is never
// computed and the bounds come from the inverted start values in Measure.
struct Coverage {
    float area = 0;
    Vector2 centroid;
    Rect bounds;
};

// Area, centroid and bounding box of the mesh's triangles.
Coverage Measure(const MeshBuilder& mesh) {
    Coverage c;
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f}, weighted;
    // Adding 2 to i, and not subtracting from the unsigned size, keeps the condition correct for
    // an empty index list.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vector2 a = v[static_cast<size_t>(idx[i])].position, b = v[static_cast<size_t>(idx[i + 1])].position,
                      d = v[static_cast<size_t>(idx[i + 2])].position;
        // Half the cross product of two edges. fabs makes the winding irrelevant, but overlapping
        // triangles would be counted twice.
        const float area = std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
        c.area += area;
        // A triangle's centroid is the mean of its corners, so the corner sum times area / 3 is
        // that centroid weighted by area.
        weighted += (a + b + d) * (area / 3);
        for (Vector2 p : {a, b, d}) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    }
    // The check avoids dividing by zero when the mesh is empty or has only flat triangles.
    if (c.area > 0) c.centroid = weighted / c.area;
    c.bounds = Rect::MinMax(lo, hi);
    return c;
}

// The rect is 100 x 100 around the origin. A full fill therefore measures 10000, and the signs of
// the centroid tell which quarter is covered.
Coverage Fill(FillMethod method, float amount, int origin = 0, bool clockwise = true) {
    ImageShape shape;
    shape.type = ImageType::Filled;
    shape.fillMethod = method;
    shape.fillAmount = amount;
    shape.fillOrigin = origin;
    shape.fillClockwise = clockwise;
    MeshBuilder mesh;
    ImageGeometry::Build(mesh, {-50, -50, 100, 100}, UVRect{}, shape);
    return Measure(mesh);
}

// Origin 0 grows from the left or bottom, origin 1 from the right or top. A vertical 0.6 from the
// top covers 60 of 100, so it starts at y 50 - 60 = -10.
struct LinearCase {
    FillMethod method;
    int origin;
    float amount;
    Rect covered;  // inside the rect (-50, -50) .. (50, 50)
};

TEST(ImageGeometryTest, LinearFillsGrowFromTheirOrigin) {
    const LinearCase cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, {-50, -50, 25, 100}},
        {FillMethod::Horizontal, 1, 0.25f, {25, -50, 25, 100}},
        {FillMethod::Horizontal, 0, 1, {-50, -50, 100, 100}},
        {FillMethod::Horizontal, 0, 3, {-50, -50, 100, 100}},  // clamped
        {FillMethod::Vertical, 0, 0.6f, {-50, -50, 100, 60}},
        {FillMethod::Vertical, 1, 0.6f, {-50, -10, 100, 60}},
    };
    for (const auto& c : cases) {
        const Coverage cov = Fill(c.method, c.amount, c.origin);
        // Area and bounds are checked together, since a mesh with holes could still have the right
        // bounding box.
        EXPECT_NEAR(cov.area, c.covered.width * c.covered.height, 0.01f) << c.amount << " from " << c.origin;
        EXPECT_NEAR(cov.bounds.x, c.covered.x, 0.01f);
        EXPECT_NEAR(cov.bounds.y, c.covered.y, 0.01f);
        EXPECT_NEAR(cov.bounds.xMax(), c.covered.xMax(), 0.01f);
        EXPECT_NEAR(cov.bounds.yMax(), c.covered.yMax(), 0.01f);
    }
}

TEST(ImageGeometryTest, EmptyFillsDrawNothing) {
    for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360}) {
        EXPECT_EQ(Fill(m, 0).area, 0) << static_cast<int>(m);
        // Amounts below zero count as zero, just as amounts above one count as full.
        EXPECT_EQ(Fill(m, -0.5f).area, 0) << static_cast<int>(m);
    }
}

TEST(ImageGeometryTest, RadialFillCoversItsShareOfTheTurn) {
    // Eighths of a turn end on corners or side middles, where the swept area is exactly that share.
    for (float amount : {0.125f, 0.25f, 0.5f, 0.75f, 0.875f, 1.0f})
        EXPECT_NEAR(Fill(FillMethod::Radial360, amount).area, 10000 * amount, 0.5f) << amount;
    // A turn of 0.3 goes 18 degrees past the quarter and ends part way along a side. The covered
    // area is about 2500 + 406, not 3000, so only the neighbouring exact shares serve as limits.
    const float partial = Fill(FillMethod::Radial360, 0.3f).area;
    EXPECT_GT(partial, 2500);
    EXPECT_LT(partial, 5000);
}

// A quarter fill is a 50 x 50 square with its centroid at 25 from both axes. Multiplied by the
// expected sign it gives 25, far above the limit of 5, while a wrong quarter gives -25 on at least
// one axis.
struct RadialCase {
    int origin;
    bool clockwise;
    float sx, sy;  // signs of the centroid of a quarter fill
};

TEST(ImageGeometryTest, RadialFillTurnsFromItsOriginInItsDirection) {
    const RadialCase cases[] = {
        {0, true, -1, -1},   // from the bottom, clockwise: the bottom-left quarter
        {0, false, 1, -1},   // from the bottom, counter-clockwise: bottom-right
        {2, true, 1, 1},     // from the top, clockwise: top-right
        {1, true, 1, -1},    // from the right, clockwise: bottom-right
        {3, false, -1, -1},  // from the left, counter-clockwise: bottom-left
    };
    for (const auto& c : cases) {
        const Coverage cov = Fill(FillMethod::Radial360, 0.25f, c.origin, c.clockwise);
        EXPECT_GT(cov.centroid.x * c.sx, 5) << "origin " << c.origin << (c.clockwise ? " cw" : " ccw");
        EXPECT_GT(cov.centroid.y * c.sy, 5) << "origin " << c.origin << (c.clockwise ? " cw" : " ccw");
    }
}

TEST(ImageGeometryTest, SlicedKeepsCornersAndSimpleFillsTheRect) {
    ImageShape shape;
    shape.type = ImageType::Sliced;
    for (int i = 0; i < 4; ++i) {
        shape.border[i] = 10;
        // Each border takes a quarter of the texture but stays 10 units wide on the rect, so the
        // two scales can be told apart.
        shape.borderFraction[i] = 0.25f;
    }
    MeshBuilder mesh;
    ImageGeometry::Build(mesh, {0, 0, 200, 60}, UVRect{0, 1, 1, 0}, shape);
    // Nine cells of two triangles, three indices each.
    EXPECT_EQ(mesh.indices().size(), 9u * 6u);
    // The bottom-left corner cell is 10 x 10 and shows the first quarter of the texture.
    const auto& v = mesh.vertices();
    // Vertex 2 is taken to be the inner corner of the first cell, so this test depends on the
    // order in which the builder adds cells and vertices.
    EXPECT_EQ(v[2].position, Vector2(10, 10));
    EXPECT_NEAR(v[2].uv.x, 0.25f, 1e-6f);
    // The texture rect has v 1 at the bottom and 0 at the top, so a quarter of the way up gives
    // 0.75.
    EXPECT_NEAR(v[2].uv.y, 0.75f, 1e-6f);
    // The borders stay set on the shape; a simple image must ignore them and cover the full 200 x
    // 60.
    shape.type = ImageType::Simple;
    MeshBuilder simple;
    ImageGeometry::Build(simple, {0, 0, 200, 60}, UVRect{}, shape);
    EXPECT_NEAR(Measure(simple).area, 200 * 60, 0.01f);
}

TEST(ImageGeometryTest, FitAspectKeepsProportionsAroundThePivot) {
    const Rect wide{0, 0, 200, 100};
    // A square sprite in a 200 x 100 rect becomes 100 x 100, scaled up from 50. The pivot shares
    // out the 100 units left over: 0.5 puts 50 on the left, 0 puts none.
    const Rect centred = ImageGeometry::FitAspect(wide, {50, 50}, {0.5f, 0.5f});
    EXPECT_EQ(centred, Rect(50, 0, 100, 100));
    EXPECT_EQ(ImageGeometry::FitAspect(wide, {50, 50}, {0, 0}), Rect(0, 0, 100, 100));
    EXPECT_EQ(ImageGeometry::FitAspect(wide, {0, 50}, {0.5f, 0.5f}), wide) << "a sprite without size leaves the rect";
}

}  // namespace
