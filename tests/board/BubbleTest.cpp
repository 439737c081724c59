#include "board/BoardTestBed.h"
#include "board/BubblePoints.h"

namespace {

class BubbleTest : public BoardTestBed {};

TEST_F(BubbleTest, AMorphBubbleShowsAColourUnderItsQuestionMark) {
    for (int i = 0; i < 20; ++i) {
        Bubble* b = MakeShot(26);
        EXPECT_GE(b->ID, 0);
        EXPECT_LE(b->ID, 3);
        EXPECT_EQ(b->dataValue, 26);
        EXPECT_NE(b->AccessoryPart.get(), nullptr);
    }
}

TEST_F(BubbleTest, AnUnknownIdentifierBecomesARandomColour) {
    Bubble* b = MakeShot(14);
    EXPECT_GE(b->ID, 0);
    EXPECT_LE(b->ID, 3);
    EXPECT_TRUE(Log::Contains("WARNING !!!!!!!!!!!!!!!!!!! ID NOT EXIST  -> 14"));
}

TEST_F(BubbleTest, ALockUnlocksIntoItsColour) {
    Bubble* b = MakeShot(0);
    b->SetBubbleColor(20, 0, false, 0, 2);
    EXPECT_EQ(b->Lock, 3);
    ASSERT_NE(b->AccessoryPart.get(), nullptr);
    EXPECT_GT(b->AccessoryPart->transform().localPosition.z, 0);  // behind the lock
    b->UnLock();
    EXPECT_EQ(b->ID, 2);
    EXPECT_EQ(b->Lock, 0);
    EXPECT_TRUE(b->IsNormalID());
}

TEST_F(BubbleTest, ElementBitsAreAdded) {
    Bubble* b = MakeShot(1);
    b->UpdateEffectID(5);
    b->UpdateEffectID(5);
    EXPECT_EQ(b->effectID, 2);
    b->UpdateEffectID(1);
    EXPECT_EQ(b->effectID, 2);
}

TEST_F(BubbleTest, APlainPopThawsAFrozenNeighbourAndAFirePopDoesNot) {
    Build({{4, 4, 12, 0, -1}, {5, 4, 1, 0, -1}, {8, 4, 12, 0, -1}, {9, 4, 5, 0, -1}});
    At(5, 4)->DisconnectBubble(true);
    At(9, 4)->DisconnectBubble(true);
    engine.RunFrames(20);
    EXPECT_EQ(At(4, 4)->ID, 1);
    EXPECT_EQ(At(4, 4)->FrostedState, 0);
    EXPECT_EQ(At(8, 4)->ID, 12);
    EXPECT_EQ(At(8, 4)->FrostedState, 1);
}

struct PointCase {
    const char* name;
    bool dropped;
    bool kit;
    int scored;
    int droppedRun;
    int points;
};

TEST_F(BubbleTest, PointsTable) {
    const std::vector<PointCase> cases = {
        {"first scoring shot", false, false, 1, 0, 10},
        {"fourth scoring shot", false, false, 4, 0, 40},
        {"seventh scoring shot", false, false, 7, 0, 70},
        {"tenth scoring shot", false, false, 10, 0, 70},
        {"kit popped by the first shot", false, true, 1, 0, 510},
        {"kit popped late in a run", false, true, 9, 0, 570},
        {"drop in the first drop", true, false, 3, 1, 60},
        {"kit dropped in the second drop", true, true, 3, 2, 590},
    };
    for (const PointCase& c : cases)
        EXPECT_EQ(BubblePoints::Points(c.dropped, c.kit, c.scored, c.droppedRun), c.points) << c.name;
}

TEST_F(BubbleTest, APopWaitsItsDelayBeforeGivingItsPoints) {
    Build({{4, 4, 1, 0, -1}});
    Bubble* b = At(4, 4);
    b->dieDelayCount = 12;  // 0.6 s
    host->shootScoredCount = 4;
    b->StartRoutine(b->Kill({}, -1), "Kill");
    engine.RunFrames(35);
    EXPECT_EQ(host->points, 0);
    engine.RunFrames(2);
    EXPECT_EQ(host->points, 40);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    engine.RunFrames(70);  // the burst plays for 1.1 s, then the bubble is switched off
    EXPECT_FALSE(b->gameObject()->activeSelf());
}

TEST_F(BubbleTest, ADeathBubbleEndsThePlayUnlessEveryKitIsSaved) {
    Build({{4, 4, 13, 0, -1}, {6, 4, 13, 0, -1}});
    host->target = 1;
    At(4, 4)->StartRoutine(At(4, 4)->Kill({}, -1), "Kill");
    engine.RunFrames(60);
    EXPECT_EQ(host->defeats, 1);
    // Ending the play is the defeat's work: a play the bubble marked ended would refuse it.
    EXPECT_FALSE(host->gameEnded);
    host->rescued = 1;
    Bubble* second = At(6, 4);
    second->StartRoutine(second->Kill({}, -1), "Kill");
    engine.RunFrames(90);
    EXPECT_EQ(host->defeats, 1);
    EXPECT_FALSE(second->gameObject()->activeSelf());
}

TEST_F(BubbleTest, ADroppedBubbleFallsAndGivesDropPoints) {
    Build({{4, 4, 1, 0, -1}});
    Bubble* b = At(4, 4);
    const float startY = b->transform()->position().y;
    host->shootDropedCount = 1;
    b->StartRoutine(b->Drop({}, -1), "Drop");
    EXPECT_EQ(host->points, 60);
    engine.RunFrames(40);
    EXPECT_LT(b->transform()->position().y, startY - 0.5f);
    EXPECT_EQ(b->transform()->parent(), nullptr);
}

}  // namespace
