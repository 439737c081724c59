/*
 * Checks AnimTrack::Sample, which gives a keyed track's value at a time, and that HeldValue and
 * SampleNumbers agree with it. Keys stand in ascending time, and a stretch between two keys
 * follows the interpolation of the later one. Numbers and sprite names share one AnimValue, in v
 * and text, and the track's property decides whether values blend or step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimTrack.h"

namespace {

AnimKey NumberKey(float time, float value, AnimInterp interp = AnimInterp::Linear) {
    AnimKey k;
    k.time = time;
    k.value.v[0] = value;
    k.interp = interp;
    return k;
}

// The interpolation keeps its default, so stepping has to come from the track's property, not from
// the key.
AnimKey SpriteKey(float time, const std::string& name) {
    AnimKey k;
    k.time = time;
    k.value.text = name;
    return k;
}

TEST(AnimTrackTest, SamplesEachInterpolationAndHoldsOutsideTheKeys) {
    AnimTrack track;
    track.prop = AnimProp::Rotation;
    // The Ease on the key at 2.5 shapes the stretch from 1.5. At 1.75 a quarter has passed: 3 *
    // 0.0625 - 2 * 0.015625 = 0.15625, and 10 + 10 * 0.15625 = 11.5625.
    track.keys = {NumberKey(0.5f, 0), NumberKey(1.5f, 10), NumberKey(2.5f, 20, AnimInterp::Ease),
                  NumberKey(3.5f, 30, AnimInterp::Step)};
    struct Case {
        float time;
        float expected;
    };
    const std::vector<Case> cases = {
        {-1.0f, 0},       // before the first key: the first value
        {0.5f, 0},        {1.0f, 5},     {1.5f, 10},  // linear
        {1.75f, 11.5625f},                            // ease: smoothstep(0.25) = 0.15625
        {2.0f, 15},                                   // ease is symmetric about the middle
        {3.49f, 20},                                  // step holds the earlier key...
        {3.5f, 30},                                   // ...until the later key's time
        {9.0f, 30},                                   // after the last key: the last value
    };
    for (const Case& c : cases) EXPECT_NEAR(track.Sample(c.time).v[0], c.expected, 1e-4f) << "t=" << c.time;
}

TEST(AnimTrackTest, BlendsEveryComponentOfAColour) {
    AnimTrack track;
    track.prop = AnimProp::Color;
    // Key a keeps time 0, so 0.5 is a quarter of the way to b. The second component goes from 1 to
    // 0.5 and gives 1 - 0.25 * 0.5 = 0.875.
    AnimKey a, b;
    a.value.v = {1, 1, 1, 1};
    b.time = 2;
    b.value.v = {0, 0.5f, 1, 0};
    track.keys = {a, b};
    const AnimValue mid = track.Sample(0.5f);
    EXPECT_NEAR(mid.v[0], 0.75f, 1e-5f);
    EXPECT_NEAR(mid.v[1], 0.875f, 1e-5f);
    EXPECT_NEAR(mid.v[2], 1.0f, 1e-5f);
    EXPECT_NEAR(mid.v[3], 0.75f, 1e-5f);
}

TEST(AnimTrackTest, SpriteAndActiveTracksStepEvenWhenMarkedLinear) {
    AnimTrack sprite;
    sprite.prop = AnimProp::Sprite;
    sprite.keys = {SpriteKey(0, "a"), SpriteKey(1, "b")};
    EXPECT_EQ(sprite.Sample(0.99f).text, "a");
    EXPECT_EQ(sprite.Sample(1.0f).text, "b");

    AnimTrack active;
    active.prop = AnimProp::Active;
    active.keys = {NumberKey(0, 0), NumberKey(1, 1)};
    // A blend would give 0.9 here; an on-off value must stay 0 until the next key's own time.
    EXPECT_EQ(active.Sample(0.9f).v[0], 0);
    EXPECT_EQ(active.Sample(1.0f).v[0], 1);
}

TEST(AnimTrackTest, KeysAtTheSameTimeMakeAJump) {
    AnimTrack track;
    track.prop = AnimProp::Alpha;
    // Just before 1 the track nears the first key's 1; at exactly 1 the later key wins with 0.2.
    // Halfway to the last key gives 0.3. The stretch between the twin keys has no length, so
    // blending across it would divide by zero.
    track.keys = {NumberKey(0, 0), NumberKey(1, 1), NumberKey(1, 0.2f), NumberKey(2, 0.4f)};
    EXPECT_NEAR(track.Sample(0.999f).v[0], 1.0f, 1e-2f);
    EXPECT_NEAR(track.Sample(1.0f).v[0], 0.2f, 1e-5f);
    EXPECT_NEAR(track.Sample(1.5f).v[0], 0.3f, 1e-5f);
}

}  // namespace

namespace {

// The held value and the numbers are what Sample gives, also where keys share a time at the
// start, the middle and the end.
TEST(AnimTrackTest, HeldValueAndNumbersAgreeWithSample) {
    AnimTrack track;
    track.prop = AnimProp::Sprite;
    track.keys = {SpriteKey(0, "a"), SpriteKey(0, "b"), SpriteKey(1, "c"), SpriteKey(1, "d"), SpriteKey(2, "e"),
                  SpriteKey(2, "f")};
    // Each key's number is its index, so a mismatch shows which key was picked.
    for (size_t i = 0; i < track.keys.size(); ++i) track.keys[i].value.v[0] = static_cast<float>(i);
    for (AnimProp prop : {AnimProp::Sprite, AnimProp::Active, AnimProp::Alpha}) {
        track.prop = prop;
        for (float time : {-1.0f, 0.0f, 0.5f, 0.999f, 1.0f, 1.5f, 2.0f, 3.0f}) {
            SCOPED_TRACE(testing::Message() << AnimTrack::PropName(prop) << " t=" << time);
            const AnimValue sampled = track.Sample(time);
            EXPECT_EQ(track.HeldValue(time).text, sampled.text);
            EXPECT_EQ(track.SampleNumbers(time), sampled.v);
            // Alpha is left out because Sample blends it while HeldValue keeps one key's number.
            if (AnimTrack::IsDiscrete(prop)) {
                EXPECT_EQ(track.HeldValue(time).v[0], sampled.v[0]);
            }
        }
    }
    // Where the first keys share a time, the first of them holds at that time; after the pair at
    // 1, the later one does.
    EXPECT_EQ(track.HeldValue(0).text, "a");
    EXPECT_EQ(track.HeldValue(1.5f).text, "d");
    // A track without keys must give an empty value, not read a key that is not there.
    EXPECT_EQ(AnimTrack().HeldValue(1).text, "");
}

}  // namespace
