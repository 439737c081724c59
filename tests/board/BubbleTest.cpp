/*
 * Drives single bubbles and small boards through their state changes: taking a colour, locking and
 * unlocking, thawing, popping, dropping and scoring. A test either makes a loose bubble with
 * MakeShot or lays out cells with Build and fetches them with At. Routines begun with StartRoutine
 * go on only as the engine steps frames, so each timing check depends on the number of frames run
 * before it. The host gathers the outcome in its points, defeats and kill list, and its counters
 * are set before a routine starts because they decide the result.
 */
#include "board/BoardTestBed.h"
#include "level/BubbleIds.h"
#include "board/BubblePoints.h"

namespace {

using namespace BubbleId;
using namespace BubbleSubtype;

class BubbleTest : public BoardTestBed {};

TEST_F(BubbleTest, AMorphBubbleShowsAColourUnderItsQuestionMark) {
    // The test doesn't choose the colour, so one bubble in range could be luck; twenty make a
    // stray value likely to show.
    for (int i = 0; i < 20; ++i) {
        Bubble* b = MakeShot(Morph);
        EXPECT_GE(b->ID, Blue);
        EXPECT_LE(b->ID, Green);
        // ID holds the playable colour, while dataValue still tells that the bubble is a morph.
        EXPECT_EQ(b->dataValue, Morph);
        EXPECT_NE(b->AccessoryPart.get(), nullptr);
    }
}

TEST_F(BubbleTest, AnUnknownIdentifierBecomesARandomColour) {
    const int unknown = 14;  // no bubble has it (a badboon is a subtype)
    Bubble* b = MakeShot(unknown);
    EXPECT_GE(b->ID, Blue);
    EXPECT_LE(b->ID, Green);
    EXPECT_TRUE(Log::Contains("WARNING !!!!!!!!!!!!!!!!!!! ID NOT EXIST  -> 14"));
}

TEST_F(BubbleTest, ALockUnlocksIntoItsColour) {
    Bubble* b = MakeShot(Blue);
    b->SetBubbleColor(LockDown60, 0, false, None, Yellow);
    EXPECT_EQ(b->Lock, LockValue::Down60);
    ASSERT_NE(b->AccessoryPart.get(), nullptr);
    EXPECT_GT(b->AccessoryPart->transform().localPosition.z, 0);  // behind the lock
    b->UnLock();
    EXPECT_EQ(b->ID, Yellow);
    EXPECT_EQ(b->Lock, LockValue::None);
    EXPECT_TRUE(b->IsNormalID());
}

TEST_F(BubbleTest, APieceCarryingASubtypeLiesAlongItsLineAndUnlocksIntoItsColourKeepingIt) {
    using namespace BubbleId;
    // The lock value records the direction a piece lies along, whatever its kind: a chain end and
    // a lock that both rise at 60 degrees give Up60.
    const struct {
        int id, subtype, inner, lock;
    } cases[] = {
        {ChainRow, BubbleSubtype::Kit, Yellow, LockValue::Row},
        {ChainEndUp60, BubbleSubtype::Badboon, Red, LockValue::Up60},
        {ChainEnd2Down60, BubbleSubtype::Plus, Green, LockValue::Down60},
        {LockDown60, BubbleSubtype::LanternFill, Blue, LockValue::Down60},
        {Lock3Up60, BubbleSubtype::Kit, Pink, LockValue::Up60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "piece " << c.id << " carrying " << c.subtype);
        Bubble* b = MakeShot(Blue);
        b->SetBubbleColor(c.id, 0, false, c.subtype, c.inner);
        EXPECT_EQ(b->Lock, c.lock);
        ASSERT_NE(b->AccessoryPart.get(), nullptr);
        // Both parts are noted before UnLock, which puts a new object in ShowingPart but must keep
        // the same accessory object.
        GameObject* carried = b->AccessoryPart.get();
        GameObject* piece = b->ShowingPart.get();
        b->UnLock();
        EXPECT_EQ(b->Lock, 0);
        EXPECT_EQ(b->ID, c.inner);
        EXPECT_EQ(b->subID, c.subtype);
        ASSERT_NE(b->ShowingPart.get(), nullptr);
        EXPECT_NE(b->ShowingPart.get(), piece);
        EXPECT_NE(b->ShowingPart.get(), carried);  // the colour shows, not what it carries
        EXPECT_EQ(b->AccessoryPart.get(), carried);
        EXPECT_EQ(carried->transform().parent(), b->s_transform());
    }
}

TEST_F(BubbleTest, ALockReleasesAChainPieceThatCarriesAKit) {
    using namespace BubbleId;
    // The shot at (4, 2) joins the reds at (4, 3) and (5, 3) to make three, which puts the lock
    // above them in the kill list. Its ChainList then holds the pieces on either side, at columns
    // 4 and 6.
    Build({{4, 4, ChainRow, BubbleSubtype::Kit, Yellow}, {5, 4, LockRow, 0, Red}, {6, 4, ChainEnd2Row, 0, Blue},
           {4, 3, Red, 0, -1}, {5, 3, Red, 0, -1}});
    Bubble* lock = At(5, 4);
    Bubble* kitPiece = At(4, 4);
    ShootAt(Red, 4, 2);
    ASSERT_TRUE(host->InKillList(lock));
    ASSERT_EQ(lock->ChainList.size(), 2u);
    lock->StartRoutine(lock->UnLockChildren(), "UnLockChildren");
    engine.RunFrames(20);
    EXPECT_EQ(kitPiece->Lock, 0);
    EXPECT_EQ(kitPiece->ID, Yellow);
    EXPECT_EQ(At(6, 4)->ID, Blue);
    EXPECT_EQ(At(6, 4)->Lock, 0);
}

TEST_F(BubbleTest, ElementBitsAreAdded) {
    Bubble* b = MakeShot(Red);
    b->UpdateEffectID(Fire);
    b->UpdateEffectID(Fire);
    // Codes are summed, not merged as flags, so two fires count as twice FireBit. A plain colour
    // adds nothing.
    EXPECT_EQ(b->effectID, 2 * ElementCode::FireBit);
    b->UpdateEffectID(Red);
    EXPECT_EQ(b->effectID, 2 * ElementCode::FireBit);
}

TEST_F(BubbleTest, APlainPopThawsAFrozenNeighbourAndAFirePopDoesNot) {
    // Two separate pairs share the row, with columns 6 and 7 empty between them so that neither
    // pop touches the other pair.
    Build({{4, 4, Frozen, None, -1}, {5, 4, Red, None, -1}, {8, 4, Frozen, None, -1}, {9, 4, Fire, None, -1}});
    At(5, 4)->DisconnectBubble(true);
    At(9, 4)->DisconnectBubble(true);
    engine.RunFrames(20);
    EXPECT_EQ(At(4, 4)->ID, Red);
    EXPECT_EQ(At(4, 4)->FrostedState, 0);
    EXPECT_EQ(At(8, 4)->ID, Frozen);
    EXPECT_EQ(At(8, 4)->FrostedState, 1);
}

// A pop is worth 10 for each scoring shot in the run, up to 70 from the seventh on. A kit adds
// 500, so one popped at a count of 9 gives 70 + 500 = 570.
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
    Build({{4, 4, Red, None, -1}});
    Bubble* b = At(4, 4);
    b->dieDelayCount = 12;  // 0.6 s
    host->shootScoredCount = 4;
    b->StartRoutine(b->Kill({}, -1), "Kill");
    // At 60 frames a second the delay lasts 36 frames: 35 stop just short of it and two more pass
    // it. The fourth scoring shot then gives 4 x 10 = 40.
    engine.RunFrames(35);
    EXPECT_EQ(host->points, 0);
    engine.RunFrames(2);
    EXPECT_EQ(host->points, 40);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    engine.RunFrames(70);  // the burst plays for 1.1 s, then the bubble is switched off
    EXPECT_FALSE(b->gameObject()->activeSelf());
}

TEST_F(BubbleTest, ADeathBubbleEndsThePlayUnlessEveryKitIsSaved) {
    Build({{4, 4, Death, None, -1}, {6, 4, Death, None, -1}});
    host->target = 1;
    At(4, 4)->StartRoutine(At(4, 4)->Kill({}, -1), "Kill");
    engine.RunFrames(60);
    EXPECT_EQ(host->defeats, 1);
    // Ending the play is the defeat's work: a play the bubble marked ended would refuse it.
    EXPECT_FALSE(host->gameEnded);
    // Rescued now equals the target, so the second death bubble still bursts and switches off but
    // adds no defeat.
    host->rescued = 1;
    Bubble* second = At(6, 4);
    second->StartRoutine(second->Kill({}, -1), "Kill");
    engine.RunFrames(90);
    EXPECT_EQ(host->defeats, 1);
    EXPECT_FALSE(second->gameObject()->activeSelf());
}

TEST_F(BubbleTest, ADroppedBubbleFallsAndGivesDropPoints) {
    Build({{4, 4, Red, None, -1}});
    Bubble* b = At(4, 4);
    const float startY = b->transform()->position().y;
    host->shootDropedCount = 1;
    b->StartRoutine(b->Drop({}, -1), "Drop");
    // No frame has run yet: Drop gives its points as soon as it starts, unlike Kill, which waits
    // out its delay first.
    EXPECT_EQ(host->points, 60);
    engine.RunFrames(40);
    EXPECT_LT(b->transform()->position().y, startY - 0.5f);
    // Without a parent the falling bubble is no longer carried along when the board moves.
    EXPECT_EQ(b->transform()->parent(), nullptr);
}

}  // namespace
