/*
 * Checks the rectangles, slots and board limits that GameSceneLayout::For computes from a screen
 * size, without building a scene. Most tests run one layout per screen of a table and compare its
 * parts with each other: interface parts in canvas units, the board in world units through
 * ToWorld. The part lists and the two rectangle helpers serve several of these checks, and no
 * state passes from one test to the next.
 */
#include "scenes/game/GameSceneLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardGeometry.h"

namespace {

struct Screen {
    const char* name;
    int width, height;
};

// Portrait phones from 9:16 to 9:21, a high-resolution phone and a 3:4 tablet.
const Screen kScreens[] = {{"9:16", 540, 960},   {"9:19.5", 540, 1170}, {"9:21", 540, 1260},
                           {"9:16 HD", 1080, 1920}, {"3:4", 600, 800},     {"3:4 HD", 1536, 2048}};

using Named = std::pair<std::string, Rect>;

// An edge may stick out by 0.001, so parts that share a border with the outer rectangle don't fail
// on float rounding.
bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float e = 1e-3f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.xMax() <= outer.xMax() + e &&
           inner.yMax() <= outer.yMax() + e;
}
// Only the width is looked at, so this relies on Intersect giving no width for two rectangles that
// miss each other, even when they are apart only vertically.
bool Overlap(const Rect& a, const Rect& b) { return Rect::Intersect(a, b).width > 0; }

void ExpectDisjoint(const Screen& s, const std::vector<Named>& areas) {
    for (size_t i = 0; i < areas.size(); ++i)
        for (size_t j = i + 1; j < areas.size(); ++j)
            EXPECT_FALSE(Overlap(areas[i].second, areas[j].second))
                << s.name << ": " << areas[i].first << " overlaps " << areas[j].first;
}

std::vector<Named> ScreenParts(const GameSceneLayout& l) {
    std::vector<Named> parts = {{"hud", l.hud},       {"field", l.field},           {"thrower", l.thrower},
                                {"launcher", l.launcher}, {"booster bar", l.boosterBar}};
    for (size_t i = 0; i < l.lanterns.size(); ++i) parts.push_back({"lantern " + std::to_string(i), l.lanterns[i]});
    return parts;
}

// The star flags are not in this list: the first test keeps them inside the HUD and off the plates
// and the kit counter, but lets them lie over the star bar.
std::vector<Named> HudParts(const GameSceneLayout& l) {
    std::vector<Named> parts = {{"level", l.levelPlate}, {"score", l.scorePlate},
                                {"pause", l.pauseButton}, {"star bar", l.starBar}, {"kit counter", l.kitCounter}};
    return parts;
}

TEST(GameSceneLayoutTest, NothingOverlapsAndEverythingIsOnScreen) {
    for (const Screen& s : kScreens) {
        const GameSceneLayout l = GameSceneLayout::For(s.width, s.height);
        const Rect canvas{0, 0, l.canvas.x, l.canvas.y};
        ExpectDisjoint(s, ScreenParts(l));
        ExpectDisjoint(s, HudParts(l));
        EXPECT_FALSE(Overlap(l.aimArea, l.swapArea)) << s.name;
        for (const auto& [name, rect] : ScreenParts(l)) EXPECT_TRUE(Inside(rect, canvas)) << s.name << ": " << name;
        for (const auto& [name, rect] : HudParts(l)) EXPECT_TRUE(Inside(rect, l.hud)) << s.name << ": " << name;
        for (const Rect& flag : l.starFlags) {
            EXPECT_TRUE(Inside(flag, l.hud)) << s.name;
            for (const Rect& plate : {l.levelPlate, l.scorePlate, l.kitCounter})
                EXPECT_FALSE(Overlap(flag, plate)) << s.name << ": a star flag covers a plate";
        }
    }
}

TEST(GameSceneLayoutTest, CanvasKeepsItsWidthOnPhonesAndItsHeightOnTablets) {
    for (const Screen& s : kScreens) {
        const GameSceneLayout l = GameSceneLayout::For(s.width, s.height);
        // Anything wider than 3:5 counts as a tablet, compared in integers to avoid rounding.
        // 600x800 gives 3000 > 2400, so its canvas is 800 high; 540x960 gives 2700 against 2880,
        // so its canvas is 480 wide and about 853.3 high.
        const bool tablet = s.width * 5 > s.height * 3;
        EXPECT_FLOAT_EQ(tablet ? l.canvas.y : l.canvas.x, tablet ? 800.0f : 480.0f) << s.name;
        EXPECT_NEAR(l.canvas.x / l.canvas.y, static_cast<float>(s.width) / static_cast<float>(s.height), 1e-4f);
        // The canvas height spans ten world units whatever the shape, so a height of 800 makes one
        // canvas pixel 0.0125 units.
        EXPECT_NEAR(l.pixelsToWorld * l.canvas.y, 10, 1e-4f) << s.name;
    }
}

TEST(GameSceneLayoutTest, TwelveColumnsFitBetweenTheScreenEdges) {
    for (const Screen& s : kScreens) {
        const GameSceneLayout l = GameSceneLayout::For(s.width, s.height);
        // BUBBLE_RADIUS serves here as the distance between neighbouring centres in a row, so half
        // of it reaches from a centre to the bubble's edge.
        const float r = l.fit.BUBBLE_RADIUS, half = l.fit.halfWidth;
        constexpr float e = 1e-4f;
        for (const bool shifted : {false, true}) {
            // A shifted row holds one bubble less, so its last column is 10 instead of 11.
            const int last = shifted ? 10 : 11;
            EXPECT_GE(l.ColumnX(0, shifted) - r / 2, -half - e) << s.name;
            EXPECT_LE(l.ColumnX(last, shifted) + r / 2, half + e) << s.name;
            // The walls stand inside the outer bubbles, so a shot along a wall meets them.
            EXPECT_LT(l.fit.LeftWall, l.ColumnX(0, shifted)) << s.name;
            EXPECT_GT(l.fit.RightWall, l.ColumnX(last, shifted)) << s.name;
        }
        EXPECT_NEAR(l.ColumnX(11, false) - l.ColumnX(0, false), 11 * r, 1e-4f) << s.name;
    }
}

TEST(GameSceneLayoutTest, BoardBandLiesInTheFieldWithRoomToAim) {
    for (const Screen& s : kScreens) {
        const GameSceneLayout l = GameSceneLayout::For(s.width, s.height);
        const Rect field = l.ToWorld(l.field);
        const float r = l.fit.BUBBLE_RADIUS;
        // TopLimit is the centre height of the top row and y grows upwards, so half a bubble above
        // it must not pass the HUD's lower edge.
        EXPECT_LE(l.TopLimit + r / 2, l.ToWorld(l.hud).y + 1e-4f) << s.name << ": the top row hides under the HUD";
        EXPECT_LT(l.BotLimit, l.TopLimit) << s.name;
        EXPECT_GE(l.BotLimit, field.y) << s.name;
        EXPECT_FLOAT_EQ(l.BotWall, field.y) << s.name;
        EXPECT_GE(l.TopLimit - l.BotLimit, 5 * r) << s.name << ": room for five rows at least";
        EXPECT_GE(l.BotLimit - l.ToWorld(l.loadedSlot).y, 5 * r) << s.name << ": room to aim";
    }
}

// Phones and tablets from 3:4 to 9:21, each with no inset and with a notch of a sixteenth of
// its height: the band holds the tallest levels' rows under the HUD, with room to aim below and
// twelve columns inside the screen; the HUD's contents stay clear of the notch.
TEST(GameSceneLayoutTest, TallestLevelsFitUnderTheHudWithOrWithoutANotch) {
    const Screen screens[] = {{"9:16", 540, 960},      {"3:4", 768, 1024},     {"9:16 HD", 1080, 1920},
                              {"9:19.5", 1080, 2340},  {"9:20", 1440, 3200},   {"3:4 HD", 1536, 2048},
                              {"9:21", 1080, 2520}};
    for (const Screen& s : screens)
        for (const int notch : {0, s.height / 16}) {
            const std::string name = std::string(s.name) + " notch " + std::to_string(notch);
            const GameSceneLayout l = GameSceneLayout::For(s.width, s.height, notch);
            const float r = l.fit.BUBBLE_RADIUS, pitch = r + BoardGeometry::kRowPitchCorrection;
            const float hudBottom = l.ToWorld(l.hud).y;
            // The notch is given in screen pixels and the inset in canvas pixels: on 768x1024 a
            // notch of 64 becomes 64 * 800 / 1024 = 50.
            EXPECT_NEAR(l.safeTop, static_cast<float>(notch) * l.canvas.y / static_cast<float>(s.height), 1e-3f);
            EXPECT_FLOAT_EQ(l.hud.yMax(), l.canvas.y) << name << ": the panel reaches the top edge";
            for (const auto& [part, rect] : HudParts(l))
                EXPECT_LE(rect.yMax(), l.canvas.y - l.safeTop + 1e-3f) << name << ": " << part << " under the notch";
            EXPECT_LE(l.TopLimit + r / 2, hudBottom + 1e-4f) << name;
            // The board fits its top row to the top limit while its rows take less than the band.
            EXPECT_LT(GameSceneLayout::kShownRows * pitch, l.TopLimit - l.BotLimit) << name;
            EXPECT_GE(l.BotLimit - l.ToWorld(l.loadedSlot).y, GameSceneLayout::kAimPitches * r - 1e-4f) << name;
            EXPECT_LE(12 * r, 2 * l.fit.halfWidth + 1e-4f) << name << ": the columns stay on the screen";
            EXPECT_FLOAT_EQ(l.fit.LeftWall, -l.fit.RightWall) << name << ": the field stands centred";
            // Twelve bubbles fill twice the half width, so a sixth of the half width is the
            // largest that fits. The cap can only make it smaller: a half width of 3 allows 0.5,
            // and a cap of 0.4 would win.
            EXPECT_FLOAT_EQ(l.fit.BUBBLE_RADIUS, std::min(l.maxBubbleRadius, l.fit.halfWidth / 6)) << name;
            // The comparison is strict, so 3:4 screens stay out (768 * 4 equals 1024 * 3). On the
            // narrower ones the cap must not shrink the bubbles, with a notch or without.
            if (s.width * 4 < s.height * 3) {
                EXPECT_FLOAT_EQ(12 * r, 2 * l.fit.halfWidth) << name << ": phones keep twelve bubbles across";
            }
        }
}

TEST(GameSceneLayoutTest, SlotsSitOnTheLauncherInsideTheSwapArea) {
    for (const Screen& s : kScreens) {
        const GameSceneLayout l = GameSceneLayout::For(s.width, s.height);
        // All three slots must lie on the launcher and off the aim area, but only the loaded and
        // the waiting one are required to be in the swap area.
        for (const Vector2 slot : {l.loadedSlot, l.waitingSlot, l.postWaitingSlot}) {
            EXPECT_TRUE(l.launcher.Contains(slot)) << s.name;
            EXPECT_FALSE(l.aimArea.Contains(slot)) << s.name;
        }
        EXPECT_TRUE(l.swapArea.Contains(l.loadedSlot)) << s.name;
        EXPECT_TRUE(l.swapArea.Contains(l.waitingSlot)) << s.name;
        EXPECT_TRUE(Inside(l.supplyCounter, l.launcher)) << s.name;
        // A supply bubble fits in a cup's hollow (62 px of launcher art).
        EXPECT_LE(l.fit.BUBBLE_RADIUS, 62 * l.launcherScale / 100) << s.name;
        EXPECT_LT(l.thrower.xMax(), l.loadedSlot.x) << s.name << ": the thrower stands left of the launcher";
    }
}

TEST(GameSceneLayoutTest, FlagOffsetsSpanTheStarBarFill) {
    // An offset runs from -50 to 50 over the fill's width, so its place is (offset + 50) / 100 of
    // the way along: -25 lands at a quarter.
    const GameSceneLayout l = GameSceneLayout::For(540, 960);
    EXPECT_FLOAT_EQ(l.FlagX(-50), l.starFill.x);
    EXPECT_FLOAT_EQ(l.FlagX(0), l.starFill.center().x);
    EXPECT_FLOAT_EQ(l.FlagX(50), l.starFill.xMax());
    EXPECT_FLOAT_EQ(l.FlagX(-25), l.starFill.x + l.starFill.width / 4);
}

TEST(GameSceneLayoutTest, ZeroSizedScreenGivesAFiniteLayout) {
    // A comparison with NaN is false, so a scale or limit spoilt by dividing zero by zero fails
    // here.
    const GameSceneLayout l = GameSceneLayout::For(0, 0);
    EXPECT_GT(l.pixelsToWorld, 0);
    EXPECT_LT(l.BotLimit, l.TopLimit);
}

}  // namespace
