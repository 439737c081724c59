/*
 * Checks how sprites are placed on atlas pages, and the rectangle packer on its own. Builders make
 * lists of sizes from fixed seeds or repeated shapes, the layout packs them, and a shared checker
 * compares the slots with the items. Slots are matched to items by index, so a list must keep its
 * order between packing and checking. Other tests pin exact page sizes, refusals, independence
 * from input order and pages for solo sprites.
 */
#include "atlaspack/AtlasLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>

namespace {

// The largest page side and the padding used by the AtlasLayout tests here. The expected sizes
// below are derived from them, so the widest sprite that fits is 2048 - 2 * 2 = 2044 pixels.
constexpr int kPage = 2048;
constexpr int kPad = 2;

using Items = std::vector<AtlasLayout::Item>;

// Appended rather than prefix + number: g++ 12 warns falsely (-Wrestrict) on that concatenation.
std::string Numbered(const char* prefix, int i) {
    std::string name = prefix;
    name += std::to_string(i);
    return name;
}

// The fixed seed makes a failing set repeatable. The braces draw the width before the height, as a
// braced list is evaluated from left to right.
Items RandomItems(int count, int minSide, int maxSide, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> side(minSide, maxSide);
    Items items;
    for (int i = 0; i < count; ++i) items.push_back({Numbered("s", i), side(rng), side(rng)});
    return items;
}

Items Repeated(int count, int w, int h) {
    Items items;
    for (int i = 0; i < count; ++i) items.push_back({Numbered("r", i), w, h});
    return items;
}

// The added "b" keeps names unique when both lists come from the same builder: "s0" of the second
// list becomes "bs0". Just the name and size of those items are carried over, so a solo flag or
// group set in `b` would be lost.
Items Concat(Items a, const Items& b) {
    for (const auto& item : b) a.push_back({"b" + item.name, item.w, item.h});
    return a;
}

// A power of two has a single bit set, so clearing its lowest bit leaves zero: 64 & 63 is 0, but
// 96 & 95 is 64. Zero needs the separate test, as it would pass the bit test too.
bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// Two sprites keep `pad` pixels between them: one pixel of extrusion for each, so neither bleeds.
bool TooClose(const AtlasLayout::Slot& a, const AtlasLayout::Item& ia, const AtlasLayout::Slot& b,
              const AtlasLayout::Item& ib) {
    // The sprites are too close only if their padded spans overlap on both axes. With x = 2 and w
    // = 10 the next sprite may start at 14: 14 < 2 + 10 + 2 is false, while 13 would be too close.
    return a.x < b.x + ib.w + kPad && b.x < a.x + ia.w + kPad && a.y < b.y + ib.h + kPad &&
           b.y < a.y + ia.h + kPad;
}

// Holds for shared pages only, as a solo page need not have power-of-two sides. A failed ASSERT
// leaves this helper but not the test that called it.
void ExpectSoundLayout(const Items& items, const AtlasLayout& layout) {
    ASSERT_EQ(layout.slots().size(), items.size());
    for (const auto& page : layout.pages()) {
        EXPECT_TRUE(IsPowerOfTwo(page.w) && IsPowerOfTwo(page.h)) << page.w << "x" << page.h;
        EXPECT_LE(std::max(page.w, page.h), kPage);
    }
    const auto& slots = layout.slots();
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& s = slots[i];
        // This has to stop the helper, since the page number indexes the page list next.
        ASSERT_TRUE(s.page >= 0 && s.page < static_cast<int>(layout.pages().size())) << items[i].name;
        const auto& page = layout.pages()[static_cast<size_t>(s.page)];
        EXPECT_TRUE(s.x >= kPad && s.y >= kPad && s.x + items[i].w + kPad <= page.w &&
                    s.y + items[i].h + kPad <= page.h)
            << items[i].name << " at " << s.x << "," << s.y << " leaves its " << page.w << "x" << page.h << " page";
        // Each pair is compared once, and sprites on different pages may have the same
        // coordinates.
        for (size_t j = i + 1; j < items.size(); ++j)
            EXPECT_FALSE(slots[j].page == s.page && TooClose(s, items[i], slots[j], items[j]))
                << items[i].name << " and " << items[j].name << " touch on page " << s.page;
    }
}

struct LayoutCase {
    const char* label;
    Items items;
};

class AtlasLayoutSets : public testing::TestWithParam<LayoutCase> {};

// The sets differ in shape, and this test asks just for a valid layout, not for a certain number
// of pages.
TEST_P(AtlasLayoutSets, EverySpriteFitsItsPageClearOfTheOthers) {
    AtlasLayout layout(kPage, kPad);
    std::string error;
    ASSERT_TRUE(layout.Pack(GetParam().items, error)) << error;
    ExpectSoundLayout(GetParam().items, layout);
}

// In the "largest_possible" set each sprite is 2044 pixels square and fills a page with its
// padding, so no two can share one. The labels become part of the test names, so they must be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Synthetic, AtlasLayoutSets,
    testing::Values(LayoutCase{"small_icons", RandomItems(300, 8, 160, 1)},
                    LayoutCase{"mixed_over_pages", Concat(RandomItems(40, 300, 1100, 2), RandomItems(200, 4, 90, 3))},
                    LayoutCase{"largest_possible", Repeated(3, kPage - 2 * kPad, kPage - 2 * kPad)},
                    LayoutCase{"thin_strips", Concat(Repeated(30, 1, 700), Repeated(30, 900, 1))}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.label); });

TEST(AtlasLayout, SpritesThatTileAPageExactlyShareOnePage) {
    // Two sprites in a row need three pads: left edge, middle and right edge. (2048 - 6) / 2 =
    // 1021, and 2 * 1021 + 6 = 2048, so not a pixel is left over.
    const int quarter = (kPage - 3 * kPad) / 2;
    const Items items = Repeated(4, quarter, quarter);
    AtlasLayout layout(kPage, kPad);
    std::string error;
    ASSERT_TRUE(layout.Pack(items, error)) << error;
    ASSERT_EQ(layout.pages().size(), 1u);
    EXPECT_EQ(layout.pages()[0].w, kPage);
    ExpectSoundLayout(items, layout);
}

TEST(AtlasLayout, LastPageShrinksToTheSmallestPowerOfTwoThatHoldsIt) {
    // One full page of large sprites, then a single small one that gets a page of its own.
    Items items = Repeated(4, (kPage - 3 * kPad) / 2, (kPage - 3 * kPad) / 2);
    items.push_back({"small", 100, 40});
    AtlasLayout layout(kPage, kPad);
    std::string error;
    ASSERT_TRUE(layout.Pack(items, error)) << error;
    ASSERT_EQ(layout.pages().size(), 2u);
    EXPECT_EQ(layout.pages()[0].w, kPage);
    const auto last = layout.pages()[1];
    EXPECT_EQ(last.w, 128);  // 100 + 2 pads needs 128 wide
    EXPECT_EQ(last.h, 64);   // 40 + 2 pads needs 64 high
    // Four bytes for each pixel, summed over both pages at their final sizes, so the shrinking of
    // the last page counts.
    EXPECT_EQ(layout.Bytes(), 4 * (int64_t{kPage} * kPage + 128 * 64));
}

TEST(AtlasLayout, InputOrderDoesNotChangeTheLayout) {
    Items items = Concat(RandomItems(60, 200, 900, 4), RandomItems(150, 10, 120, 5));
    // Equal sizes leave nothing but the name to tell these two apart, so a packer that kept ties
    // in input order could swap them after the shuffle.
    items.push_back({"twin_a", 50, 50});
    items.push_back({"twin_b", 50, 50});
    AtlasLayout first(kPage, kPad), second(kPage, kPad);
    std::string error;
    ASSERT_TRUE(first.Pack(items, error)) << error;
    std::map<std::string, std::tuple<int, int, int>> placed;
    // Slots follow the order of the items, which the shuffle changes, so positions are remembered
    // by name.
    for (size_t i = 0; i < items.size(); ++i)
        placed[items[i].name] = {first.slots()[i].page, first.slots()[i].x, first.slots()[i].y};

    std::shuffle(items.begin(), items.end(), std::mt19937(6));
    ASSERT_TRUE(second.Pack(items, error)) << error;
    ASSERT_EQ(second.pages().size(), first.pages().size());
    for (size_t p = 0; p < first.pages().size(); ++p) {
        EXPECT_EQ(second.pages()[p].w, first.pages()[p].w);
        EXPECT_EQ(second.pages()[p].h, first.pages()[p].h);
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& s = second.slots()[i];
        EXPECT_EQ(std::make_tuple(s.page, s.x, s.y), placed[items[i].name]) << items[i].name;
    }
}

TEST(AtlasLayout, RefusesSpritesThatCannotBePlaced) {
    // 2045 + 2 * 2 = 2049 is one pixel more than a page holds. In each list the sprite that can't
    // be placed comes last, which lets the loop look for the name of the last item in the error.
    const Items cases[] = {{{"too_wide", kPage - 2 * kPad + 1, 10}},
                           {{"too_tall", 10, kPage}},
                           {{"ok", 10, 10}, {"empty", 0, 10}}};
    for (const auto& items : cases) {
        AtlasLayout layout(kPage, kPad);
        std::string error;
        // A successful packing comes first so that there are slots and pages for the refused one
        // to clear.
        ASSERT_TRUE(layout.Pack({{"earlier", 10, 10}}, error));
        EXPECT_FALSE(layout.Pack(items, error));
        EXPECT_NE(error.find(items.back().name), std::string::npos) << error;
        // Nothing of the earlier layout may pass for this one.
        EXPECT_TRUE(layout.slots().empty());
        EXPECT_TRUE(layout.pages().empty());
    }
}

TEST(AtlasLayout, NoSpritesMakeNoPages) {
    AtlasLayout layout(kPage, kPad);
    std::string error;
    ASSERT_TRUE(layout.Pack({}, error));
    EXPECT_TRUE(layout.pages().empty());
    EXPECT_EQ(layout.Bytes(), 0);
}

// The areas 15 + 24 + 25 make exactly 64: the 3 x 8 column stands beside the 5 x 3 piece, and 5 x
// 5 is left under it. The packer must keep that last space whole for the third insert to succeed.
TEST(MaxRectsBin, FillsEveryPixelThenRefuses) {
    MaxRectsBin bin(8, 8);
    int area = 0;
    for (const auto& [w, h] : {std::pair{5, 3}, {3, 8}, {5, 5}}) {
        const auto r = bin.Insert(w, h);
        ASSERT_TRUE(r) << w << "x" << h;
        area += r->w * r->h;
    }
    EXPECT_EQ(area, 64);
    EXPECT_FALSE(bin.Insert(1, 1));
    EXPECT_FALSE(MaxRectsBin(8, 8).Insert(0, 1));
}

// A solo page is the sprite plus its padding and isn't rounded up to a power of two: 563 x 1000
// gives 567 x 1004. The order of the two solo pages is left open; they must only differ and come
// after page 0.
TEST(AtlasLayout, SoloSpritesGetPagesOfTheirOwnSizeAfterTheSharedOnes) {
    Items items = RandomItems(40, 8, 64, 3);
    items.push_back({"bg_a", 563, 1000, true});
    items.push_back({"bg_b", 480, 800, true});
    AtlasLayout layout(kPage, kPad);
    std::string error;
    ASSERT_TRUE(layout.Pack(items, error)) << error;
    ASSERT_EQ(layout.pages().size(), 3u) << "the small sprites share one page";
    const auto& slots = layout.slots();
    for (size_t i = 0; i + 2 < items.size(); ++i) EXPECT_EQ(slots[i].page, 0) << items[i].name;
    for (size_t i = items.size() - 2; i < items.size(); ++i) {
        const AtlasLayout::Slot& slot = slots[i];
        ASSERT_GE(slot.page, 1) << items[i].name;
        EXPECT_EQ(slot.x, kPad);
        EXPECT_EQ(slot.y, kPad);
        const auto& page = layout.pages()[static_cast<size_t>(slot.page)];
        EXPECT_EQ(page.w, items[i].w + 2 * kPad) << items[i].name;
        EXPECT_EQ(page.h, items[i].h + 2 * kPad) << items[i].name;
    }
    EXPECT_NE(slots[items.size() - 1].page, slots[items.size() - 2].page);
}

}  // namespace
