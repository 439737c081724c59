/*
 * Compares two frames and checks which pixels have to be drawn again. Each case turns lists of 10
 * pixel quads into draw lists, passes both through FrameDiff::Between into a DamageRegion, and
 * compares the union and the area of the boxes that come out. The later tests feed a DamageRegion
 * directly and check how it merges boxes, cuts them to the screen and limits their number. Each
 * region first gets its screen size from Reset, because boxes are cut to that size.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/DamageRegion.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameDiff.h"

namespace {

// A quad of the texture with its top-left corner at (x, y), 10 pixels wide and high.
struct Quad {
    TextureId texture;
    float x, y;
    uint8_t alpha = 255;
};

// One Add per quad, so the order of the vector is the drawing order. The two triangles share the
// diagonal from corner 0 to corner 2.
DrawList ListOf(const std::vector<Quad>& quads) {
    static const int kIndices[] = {0, 1, 2, 0, 2, 3};
    DrawList list;
    for (const Quad& q : quads) {
        const Vertex v[4] = {{q.x, q.y, 255, 255, 255, q.alpha, 0, 0},
                             {q.x + 10, q.y, 255, 255, 255, q.alpha, 1, 0},
                             {q.x + 10, q.y + 10, 255, 255, 255, q.alpha, 1, 1},
                             {q.x, q.y + 10, 255, 255, 255, q.alpha, 0, 1}};
        list.Add(q.texture, v, 4, kIndices, 6);
    }
    return list;
}

// The damage as the union of its boxes, and its area.
struct Seen {
    PixelBox bounds;
    long long area;
};

Seen Damage(const std::vector<Quad>& before, const std::vector<Quad>& after) {
    DamageRegion damage;
    damage.Reset(200, 200);
    FrameDiff::Between(ListOf(before), ListOf(after), damage);
    // The default box has to count as empty in Union. Taken as the point (0, 0), it would stretch
    // every union to the top-left corner.
    PixelBox all;
    for (const PixelBox& b : damage.boxes()) all = PixelBox::Union(all, b);
    // The area is the region's own count, not that of the union: with a, b and c all gone the
    // union is 92 x 92 = 8464 pixels, but the three boxes hold only 432.
    return {all, damage.area()};
}

// Each quad's box is one pixel wider on every side than its corners: 12 x 12.
constexpr long long kQuadArea = 12 * 12;

struct DiffCase {
    const char* name;
    std::vector<Quad> before, after;
    PixelBox bounds;  // empty: no damage
    long long area;
};

TEST(FrameDiffTest, DamageCoversWhatChangedAndNothingElse) {
    // Corners 60..70 by 20..30 of b give the box 59..71 by 19..31. Moved by 2 it ends at 73, so
    // old and new place together are 14 x 12.
    const Quad a{1, 20, 20}, b{1, 60, 20}, c{2, 100, 100}, bMoved{1, 62, 20}, bFaded{1, 60, 20, 128},
        bOtherPage{2, 60, 20};
    const DiffCase cases[] = {
        {"the same frame", {a, b, c}, {a, b, c}, {}, 0},
        {"a quad moved", {a, b, c}, {a, bMoved, c}, {59, 19, 73, 31}, 14 * 12},
        {"a quad faded", {a, b, c}, {a, bFaded, c}, {59, 19, 71, 31}, kQuadArea},
        {"a quad drawn from another page", {a, b, c}, {a, bOtherPage, c}, {59, 19, 71, 31}, kQuadArea},
        {"a quad is gone", {a, b, c}, {a, c}, {59, 19, 71, 31}, kQuadArea},
        {"a quad is new", {a, c}, {a, b, c}, {59, 19, 71, 31}, kQuadArea},
        {"the first of the frame is gone", {a, b, c}, {b, c}, {19, 19, 31, 31}, kQuadArea},
        {"the last of the frame is new", {a, b}, {a, b, c}, {99, 99, 111, 111}, kQuadArea},
        // Two quads that trade places in the order: redrawing one of them in the new order is
        // enough, as outside its box the other has the same neighbours below and above.
        {"two quads swapped in the order", {a, b, c}, {a, c, b}, {59, 19, 71, 31}, kQuadArea},
        {"everything is gone", {a, b, c}, {}, {19, 19, 111, 111}, 3 * kQuadArea},
        {"a quad half off the screen moved", {Quad{1, -5, 20}}, {Quad{1, -4, 20}}, {0, 19, 7, 31}, 7 * 12},
    };
    for (const DiffCase& t : cases) {
        const Seen seen = Damage(t.before, t.after);
        EXPECT_EQ(seen.area, t.area) << t.name;
        // Without damage there is no box to compare, so the zero area alone decides.
        if (t.area > 0) {
            EXPECT_EQ(seen.bounds, t.bounds) << t.name << ": " << seen.bounds.x0 << "," << seen.bounds.y0 << " "
                                         << seen.bounds.x1 << "," << seen.bounds.y1;
        }
    }
}

TEST(FrameDiffTest, ADuplicateQuadIsMatchedOnlyOnce) {
    const Quad a{1, 20, 20}, b{1, 50, 50};
    // A matched quad has to be used up. If the single old a could match both new copies, the area
    // would be 0.
    EXPECT_EQ(Damage({a, b}, {a, a, b}).area, kQuadArea) << "the second copy of a is new";
    EXPECT_EQ(Damage({a, a, b}, {a, b}).area, kQuadArea);
}

TEST(DamageRegionTest, BoxesThatMeetMergeAndFarOnesStayApart) {
    DamageRegion region;
    region.Reset(100, 100);
    region.Add({10, 10, 20, 20});
    region.Add({15, 15, 25, 25});
    ASSERT_EQ(region.boxes().size(), 1u);
    EXPECT_EQ(region.boxes()[0], (PixelBox{10, 10, 25, 25}));
    // Far from the merged box, which ends at 25, so joining them would redraw the wide gap
    // between.
    region.Add({80, 80, 90, 90});
    EXPECT_EQ(region.boxes().size(), 2u);
    region.Add({-50, -50, 5, 5});
    EXPECT_EQ(region.boxes().size(), 3u);
    EXPECT_EQ(region.boxes()[2], (PixelBox{0, 0, 5, 5})) << "cut to the screen";
    region.Add({200, 200, 300, 300});
    EXPECT_EQ(region.boxes().size(), 3u) << "off the screen adds nothing";
    EXPECT_FALSE(region.full());
    region.AddAll();
    EXPECT_TRUE(region.full());
}

TEST(DamageRegionTest, ManyBoxesStayFewAndStillCoverEveryPixel) {
    DamageRegion region;
    region.Reset(1000, 1000);
    std::vector<PixelBox> added;
    // The steps scatter the boxes: i = 7 gives x = 959 % 950 = 9 and y = 2177 % 950 = 277. No box
    // reaches past 969, so none is cut at the screen's edge and each can be compared as it was
    // added.
    for (int i = 0; i < 40; ++i) {
        const PixelBox b{(i * 137) % 950, (i * 311) % 950, (i * 137) % 950 + 20, (i * 311) % 950 + 20};
        added.push_back(b);
        region.Add(b);
    }
    EXPECT_LE(static_cast<int>(region.boxes().size()), DamageRegion::kMaxBoxes);
    // Stricter than covering each pixel: a single box of the region must hold the whole added box.
    for (const PixelBox& b : added) {
        bool inside = false;
        for (const PixelBox& r : region.boxes())
            inside = inside || (r.x0 <= b.x0 && r.y0 <= b.y0 && r.x1 >= b.x1 && r.y1 >= b.y1);
        EXPECT_TRUE(inside) << b.x0 << "," << b.y0;
    }
    for (size_t i = 0; i < region.boxes().size(); ++i)
        for (size_t j = i + 1; j < region.boxes().size(); ++j)
            EXPECT_FALSE(region.boxes()[i].Overlaps(region.boxes()[j])) << "no pixel is drawn twice";
}

}  // namespace
