/*
 * Checks the small calculations behind the game's look by calling them directly with tables of
 * inputs and expected results, without loading a scene. They cover flag spacing, thrower poses,
 * the launcher's kick, resting places for kits, score digits and burst colours. The kit slots are
 * the exception to plain input and output: they are configured in shared state first and reset at
 * the end of their test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "board/BurstTint.h"
#include "gameplay/KitRestSlots.h"
#include "level/BubbleIds.h"
#include "platform/core/Color.h"
#include "scenes/game/LauncherKick.h"
#include "scenes/game/ScorePopups.h"
#include "scenes/game/StarFlagSpacing.h"
#include "scenes/game/ThrowerRelief.h"

// The look's small parts on their own: the numbers they draw with, without a scene.
namespace {

TEST(StarFlagSpacingTest, FlagsCloserThanAFlagAreDrawnAFlagApartAndNeverPastTheEnd) {
    const struct {
        std::array<float, 3> at, drawn;
    } cases[] = {
        {{-50, 0, 50}, {-50, 0, 50}},    // far apart: untouched
        {{-10, 45, 50}, {-10, 40, 50}},  // the middle one pushed back from the end
        {{40, 48, 50}, {30, 40, 50}},    // all three near the end: spread leftwards
        {{0, 2, 50}, {0, 10, 50}},       // the second pushed right, room before the third
        {{50, 50, 50}, {30, 40, 50}},
    };
    for (const auto& k : cases) {
        // The second argument is the least gap. With flags at 40, 48 and 50, the last stays at 50,
        // the middle one moves back to 40 and the first to 30.
        const std::array<float, 3> drawn = StarFlagSpacing::Spread(k.at, 10);
        for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(drawn[i], k.drawn[i]) << k.at[0] << "," << k.at[1] << "," << k.at[2];
    }
}

TEST(ThrowerReliefTest, EachWorriedPoseHasACalmTwin) {
    const struct {
        const char* pose;
        const char* calm;
        bool loop;
    } cases[] = {{"lolang1", "dung im1", true}, {"lolang3", "dung im3", true}, {"nem-lolang2", "nem2", false},
                 {"dung im2", "", true},        {"nem1", "", true},         {"thang", "", true}};
    for (const auto& k : cases) {
        const ThrowerRelief::Pose calm = ThrowerRelief::CalmPose(k.pose);
        EXPECT_EQ(calm.name, k.calm) << k.pose;
        // An empty name means the pose has no calm twin, so the loop value in those rows is not
        // compared.
        if (calm.name.empty()) continue;
        EXPECT_EQ(calm.loop, k.loop) << k.pose;
    }
}

TEST(LauncherKickTest, TheCupSquashesAndComesBackToRest) {
    // Before the kick and from its end on, the scale is exactly 1, so the cup rests outside that
    // time.
    EXPECT_EQ(LauncherKick::KickScale(-1).y, 1);
    EXPECT_EQ(LauncherKick::KickScale(LauncherKick::kKickTime).y, 1);
    float lowest = 1;
    // Sampled at 60 steps a second, so the squash has to be visible on ordinary frames and not
    // just for an instant between them.
    for (float t = 0; t < LauncherKick::kKickTime; t += 1.0f / 60) lowest = std::min(lowest, LauncherKick::KickScale(t).y);
    EXPECT_LT(lowest, 0.9f) << "a kick a player sees";
    EXPECT_NEAR(LauncherKick::KickScale(LauncherKick::kKickTime - 1e-4f).y, 1, 0.01f) << "no jump at the end";
}

TEST(KitRestSlotsTest, KitsFillARowFromTheEdgeInwardsThenTheRowAbove) {
    // Shared settings that Slot reads until Reset clears them.
    KitRestSlots::Configure({/*y*/ -2, /*step*/ 1, /*inner*/ 0.5f, /*middle*/ 0});
    const struct {
        bool right;
        int index;
        Vector3 slot;
    } cases[] = {{true, 0, {3, -2, 0}},  {true, 1, {2, -2, 0}},  {true, 2, {1, -2, 0}},
                 {true, 3, {3, -1, 0}},  {false, 0, {-3, -2, 0}}, {false, 2, {-1, -2, 0}},
                 {false, 4, {-2, -1, 0}}};
    // With an edge at 3, a step of 1 and an inner bound of 0.5, the places are 3, 2 and 1; the
    // next would be 0, inside the bound.
    EXPECT_EQ(KitRestSlots::PerRow(3), 3);
    // Index 3 on the right starts the second row, at x 3 and y -2 + 1 = -1. On the left the places
    // run from -3 towards the middle, so index 4 is at -2 in that same row.
    for (const auto& k : cases) EXPECT_EQ(KitRestSlots::Slot(k.right, k.index, k.right ? 3.0f : -3.0f), k.slot) << k.index;
    KitRestSlots::Reset();
    EXPECT_FALSE(KitRestSlots::Configured());
}

TEST(ScorePopupsTest, DigitSpritesSpellTheNumber) {
    const struct {
        int number;
        std::vector<std::string> sprites;
    } cases[] = {{0, {"score_digit_0"}},
                 {7, {"score_digit_7"}},
                 {570, {"score_digit_5", "score_digit_7", "score_digit_0"}},
                 {10203, {"score_digit_1", "score_digit_0", "score_digit_2", "score_digit_0", "score_digit_3"}}};
    // Zero must give one digit rather than an empty list, and zeros inside a number such as 10203
    // must be kept.
    for (const auto& k : cases) EXPECT_EQ(ScorePopups::DigitSprites(k.number), k.sprites) << k.number;
}

TEST(BurstTintTest, EachColourBurstsInItsOwnHueAndOthersInWhite) {
    struct Case {
        int id;
        char strongest;  // the channel that leads: r, g or b
    };
    const Case cases[] = {{BubbleId::Blue, 'b'}, {BubbleId::Red, 'r'}, {BubbleId::Yellow, 'r'},
                          {BubbleId::Green, 'g'}, {BubbleId::Purple, 'b'}, {BubbleId::Pink, 'r'}};
    for (const Case& k : cases) {
        const Color t = BurstTint::For(k.id);
        EXPECT_NE(t, Color::White()) << k.id;
        const float lead = k.strongest == 'r' ? t.r : k.strongest == 'g' ? t.g : t.b;
        // The maximum includes the leading channel itself, so this holds when no other channel is
        // stronger; a tie passes.
        EXPECT_GE(lead, std::max({t.r, t.g, t.b})) << k.id;
    }
    // The drawn variant of a colour must burst like the colour itself, while ids without a hue of
    // their own fall back to white.
    EXPECT_EQ(BurstTint::For(BubbleId::DrawnPurple), BurstTint::For(BubbleId::Purple));
    for (const int id : {BubbleId::Metal, BubbleId::Rainbow, BubbleId::Death}) EXPECT_EQ(BurstTint::For(id), Color::White()) << id;
}

}  // namespace
