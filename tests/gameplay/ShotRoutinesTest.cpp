/*
 * Runs the per-shot board routines frame by frame and checks the board on either side of each
 * delay. SetUp places the map in the preloaded data before StartAndPlay, so the play under test
 * begins with both bubbles on its board. The tests then advance the engine by frame counts worked
 * out at 60 frames a second.
 */
#include "gameplay/PlayFixture.h"

namespace {

// A smoke bubble whose cloud starts shown and a morph bubble in the row below the top.
class ShotRoutinesTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        MapData map = SmallLevel(12);
        map.bubbleData.push_back({7, 3, BubbleId::Smoke, BubbleSubtype::None, -1});
        map.bubbleData.push_back({8, 3, BubbleId::Morph, BubbleSubtype::None, BubbleId::Morph});
        GlobalData::PreloadedMapData[1] = map;
        StartAndPlay();
        ASSERT_EQ(c->lstSmokeBubble.size(), 1u);
        ASSERT_EQ(c->lstQuestion.size(), 1u);
    }
    // Null while the smoke bubble has no showing part, so a test asserts it once before reading
    // activeSelf.
    GameObject* Cloud() const {
        GameObject* showing = c->lstSmokeBubble[0]->ShowingPart.get();
        return showing ? showing->transform().GetChild(0)->gameObject() : nullptr;
    }
};

TEST_F(ShotRoutinesTest, EachShotTogglesTheSmokeCloud) {
    ASSERT_NE(Cloud(), nullptr);
    ASSERT_TRUE(Cloud()->activeSelf());
    c->StartRoutine(c->executor.UpdateSmokeBubble(), "smoke");
    // 83 frames stop one short of the 84 that 1.4 s take; three more reach 86, past the end.
    engine.RunFrames(30 + 53);  // 0.5 s, then most of the 0.9 s fade
    EXPECT_TRUE(Cloud()->activeSelf());
    engine.RunFrames(3);
    EXPECT_FALSE(Cloud()->activeSelf());
    c->StartRoutine(c->executor.UpdateSmokeBubble(), "smoke");
    // Showing needs only the 0.5 s wait: 31 is one frame past its 30.
    engine.RunFrames(31);
    EXPECT_TRUE(Cloud()->activeSelf());
}

TEST_F(ShotRoutinesTest, MorphBubbleChangesColourAfterTheShot) {
    Bubble* morph = c->lstQuestion[0].get();
    const int before = morph->ID;
    c->NeedUpdateQuestionBubble = true;
    engine.RunFrames(2);
    EXPECT_FALSE(c->NeedUpdateQuestionBubble);
    EXPECT_EQ(morph->ID, before);
    engine.RunFrames(48 + 30);  // 0.8 s, then 0.5 s of fading
    EXPECT_NE(morph->ID, before);
    EXPECT_GE(morph->ID, BubbleId::Blue);
    EXPECT_LE(morph->ID, BubbleId::Green);
}

}  // namespace
