/*
 * Tests what special bubbles do once the board stands: cannons that fire into free cells, gifts
 * that open into other bubbles, and bad bubbles turned neutral. The reactions are triggered by
 * hand through Randomchance, ResetGiftBubble, ResetBadBubbles and UpdateWinLose instead of waiting
 * for play to cause them. Gift contents come from a string: ':' separates the sections, one for
 * each gift kind, ',' separates the entries of a section, and each entry is id|subtype|switch,
 * with 1 for on.
 */
#include "board/BoardTestBed.h"
#include "level/BubbleIds.h"
#include "board/CannonBubbleManager.h"

namespace {

using namespace BubbleId;
using namespace BubbleSubtype;

class BoardReactionsTest : public BoardTestBed {
protected:
    CannonBubbleManager* BuildCannon(std::vector<Record> records, int freq) {
        MapData level = Level(records);
        // Fills all six slots alike, so the result does not depend on which cannon kind the
        // records use. The range is 0 and the colours are Blue and Purple.
        level.canon.assign(6, {0, freq, Blue, Purple});
        board->InitBubbleBoard(level);
        // Returns the manager of the first cannon in record order, or null when the records hold
        // none.
        for (const auto& b : board->_bubbleList)
            if (b->IsCannon()) return b->ShowingPart->GetComponent<CannonBubbleManager>();
        return nullptr;
    }
};

TEST_F(BoardReactionsTest, ACannonFiresOnEveryThirdCountIntoTheNearestFreeCellLeftFirst) {
    // Every neighbour of the cannon at (5,2) is taken; (3,2) is the first free cell further out.
    CannonBubbleManager* gun =
        BuildCannon({{5, 2, CannonFirst, None, -1},
                     {4, 2, Metal, None, -1},
                     {6, 2, Metal, None, -1},
                     {5, 1, Metal, None, -1},
                     {4, 1, Metal, None, -1}},
                    3);
    ASSERT_NE(gun, nullptr);
    // With a frequency of 3, the first two calls only count. The third fires and sets the counter
    // back to 0.
    gun->Randomchance();
    gun->Randomchance();
    EXPECT_EQ(At(3, 2), nullptr);
    gun->Randomchance();
    // (3, 2) and (7, 2) are equally far from the cannon, so this also checks that the left one
    // wins.
    Bubble* fired = At(3, 2);
    ASSERT_NE(fired, nullptr);
    EXPECT_TRUE(fired->ID == Blue || fired->ID == Purple);
    EXPECT_EQ(gun->counted(), 0);
    // The fired bubble's position is checked after a frame, while its place in the grid is already
    // checked before it.
    engine.Frame();
    EXPECT_NEAR(fired->transform()->localPosition.x, board->IndexToPosition(3, 2).x, 1e-5f);
    // It is linked at once, so it holds up what it touches.
    EXPECT_FALSE(fired->linkedBubbles.empty());
}

TEST_F(BoardReactionsTest, ABubbleFiredBelowTheLowestRowIsMetByShotsAndTheAimGuide) {
    using namespace BubbleId;
    // The cannon's neighbours on its own row and above are taken: it fires into (5, -1).
    CannonBubbleManager* gun = BuildCannon({{5, 0, CannonFirst, 0, -1}, {4, 0, Metal, 0, -1}, {6, 0, Metal, 0, -1},
                                            {4, 1, Metal, 0, -1}, {5, 1, Metal, 0, -1}},
                                           1);
    ASSERT_NE(gun, nullptr);
    engine.Frame();
    gun->Randomchance();
    Bubble* fired = At(5, -1);
    ASSERT_NE(fired, nullptr);
    engine.Frame();
    const Vector3 at = fired->transform()->position();
    EXPECT_NEAR(at.y, board->transform()->TransformPoint(board->IndexToPosition(5, -1)).y, 1e-4f);
    // The fired bubble hangs below the level's last row, so the board and the host must both lower
    // their limit to row -1. Otherwise shots and the aim guide could pass it by.
    EXPECT_EQ(board->lowestBubbleY, -1);
    EXPECT_EQ(host->LowestBubblePosY, -1);
    EXPECT_NEAR(board->lowestBubblePos, at.y, 1e-4f);
    // The aim guide has no shot to hand over, so the lookup must also work with a null one.
    EXPECT_EQ(board->MeetAnyBubble(at, false, nullptr), fired);  // the aim guide's test
    // A shot rising to it from below is caught under it.
    Bubble* shot = MakeShot(Red, at - Vector3{0, 0.4f, 0});
    shot->velocity = host->GetVelocity(90);
    host->_flyingBubbles = {shot};
    // Runs the board's flight check directly, so the shot is caught where it was placed instead of
    // after travelling.
    board->UpdateFlyingBubble();
    EXPECT_TRUE(host->_flyingBubbles.empty());
    EXPECT_EQ(shot->_positionY, -2);
}

TEST_F(BoardReactionsTest, ACannonWithNoFreeCellInReachDoesNotFire) {
    std::vector<Record> full;
    // Packs rows 2 to -2 with metal around the cannon at (5, 2).
    for (int y = 2; y >= -2; --y)
        for (int x = 0; x < (y % 2 == 0 ? 12 : 11); ++x)
            full.push_back({x, y, x == 5 && y == 2 ? CannonFirst : Metal, None, -1});
    // With a frequency of 1, a single call would fire if a cell were free.
    CannonBubbleManager* gun = BuildCannon(full, 1);
    const size_t before = board->_bubbleList.size();
    // Shifted rows have no twelfth cell, and the rows below -2 are off the grid after growth.
    for (int y = -3; y >= -4; --y)
        for (int x = 0; x < 12; ++x)
            if (board->IsValidPosition(x, y)) board->CreateBubbleAt(x, y, Metal, 0, None, -1);
    // Counted after the extra rows are filled, so from here on only a fired bubble could change
    // the number.
    const size_t filled = board->_bubbleList.size();
    gun->Randomchance();
    EXPECT_EQ(board->_bubbleList.size(), filled);
    EXPECT_GE(filled, before);
}

TEST_F(BoardReactionsTest, AGiftOpensIntoOneOfItsSwitchedOnEntries) {
    MapData level = Level({{4, 4, GiftFirst, None, -1}, {6, 4, GiftFirst + 1, None, -1}});
    // GiftFirst reads the first section, where 5|-1 is on and 0|-1 is off, so it must open as
    // Fire. GiftFirst + 1 reads the second, where 51|2 opens as a yellow kit.
    level.gift = "5|-1|1,0|-1|0:51|2|1:0|-1|1:0|-1|1";
    board->InitBubbleBoard(level);
    board->ResetGiftBubble(At(4, 4));
    board->ResetGiftBubble(At(6, 4));
    EXPECT_EQ(At(4, 4)->ID, Fire);
    // Opening into an element must also set its effect bit, not just the identifier.
    EXPECT_EQ(At(4, 4)->effectID, ElementCode::FireBit);
    EXPECT_EQ(At(6, 4)->ID, Yellow);
    EXPECT_EQ(At(6, 4)->subID, Kit);
}

TEST_F(BoardReactionsTest, AGiftEntryOfARandomIdentifierOpensIntoAColourOfItsSlot) {
    using namespace BubbleId;
    const struct {
        const char* section;
        int id, subtype;
    } cases[] = {
        {"27|-1|1", Green, 0},                      // slot 0
        {"61|-1|1", Purple, 0},                     // slot 12, the last
        {"51|52|1", Pink, BubbleSubtype::Kit},      // a kit in a colour of slot 3
        {"15|50|1", Yellow, BubbleSubtype::Plus},   // slot 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        MapData level = Level({{4, 4, GiftFirst, 0, -1}});
        // The case's entry becomes the first section, the one GiftFirst reads; the other three are
        // fillers.
        level.gift = std::string(c.section) + ":0|-1|1:0|-1|1:0|-1|1";
        // One colour for each slot makes the random pick certain. Slots 0 to 3 and 12 hold
        // different colours, so an identifier mapped to the wrong slot shows up.
        level.randomlist = {{Green}, {Red}, {Yellow}, {Pink}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {Purple}};
        // Each case starts from a new board, so no opened gift is left over from the case before.
        FreshBoard();
        board->InitBubbleBoard(level);
        board->ResetGiftBubble(At(4, 4));
        EXPECT_EQ(At(4, 4)->ID, c.id);
        EXPECT_EQ(At(4, 4)->subID, c.subtype);
        EXPECT_TRUE(At(4, 4)->IsNormalID());
    }
}

TEST_F(BoardReactionsTest, AKitOutOfAGiftMustBeFreedTooBeforeTheLevelIsWon) {
    using namespace BubbleId;
    MapData level = Level({{4, 4, GiftFirst, 0, -1}, {5, 4, Yellow, 0, -1}, {9, 4, Red, BubbleSubtype::Kit, -1}});
    level.gift = "51|2|1:0|-1|1:0|-1|1:0|-1|1";
    // Set on both the level and the host, so that the rise to 2 below can only come from opening
    // the gift.
    host->target = level.target = 1;  // the kit the level places
    board->InitBubbleBoard(level);
    board->ResetGiftBubble(At(4, 4));
    EXPECT_EQ(host->target, 2);
    // (4, 3) touches (4, 4) and (5, 4), so the shot completes a group of three yellows.
    ShootAt(Yellow, 4, 3);  // pops the gift's kit with the yellow beside it
    EXPECT_EQ(host->rescued, 1);
    // The win check is called by hand. One kit rescued out of a target of 2 must not count as a
    // victory.
    board->UpdateWinLose();
    EXPECT_EQ(host->victories, 0);  // the placed kit is still trapped
    // The first red only makes a pair with the kit at (9, 4). The second lands beside the first
    // and completes the three.
    ShootAt(Red, 9, 3);
    ShootAt(Red, 10, 3);
    EXPECT_EQ(host->rescued, 2);
    board->UpdateWinLose();
    EXPECT_EQ(host->victories, 1);
}

TEST_F(BoardReactionsTest, ANeutralisedDeathBubblePopsWhenAShotLandsNextToIt) {
    Build({{4, 4, Death, None, -1}, {8, 4, Red, Badboon, -1}});
    // The first argument chooses what is compared: 0 matches the bubble's ID, 1 its subID. The
    // badboon is a red bubble, so it has to be found by subID.
    board->ResetBadBubbles(0, Death);
    board->ResetBadBubbles(1, Badboon);
    Bubble* neutral = At(4, 4);
    EXPECT_EQ(neutral->ID, Neutral);
    EXPECT_EQ(At(8, 4)->ID, Neutral);
    ShootAt(Yellow, 4, 3);
    EXPECT_TRUE(host->InKillList(neutral));
    // Once neutral, the former death bubble no longer costs the level when it is popped.
    EXPECT_EQ(host->defeats, 0);
}

TEST_F(BoardReactionsTest, AnElementGiftTakesScaleOneAndAColourGiftKeepsTheBoardScale) {
    Bubble::BUBBLE_SCALE = 0.8f;
    MapData level = Level({{4, 4, GiftFirst, None, -1}, {6, 4, GiftFirst + 1, None, -1}});
    level.gift = "8|-1|1:51|2|1:0|-1|1:0|-1|1";
    board->InitBubbleBoard(level);
    // An unopened gift has the board's scale, so the 1 expected further down must come from the
    // opening.
    EXPECT_FLOAT_EQ(At(4, 4)->transform()->localScale.x, 0.8f);
    board->ResetGiftBubble(At(4, 4));
    board->ResetGiftBubble(At(6, 4));
    EXPECT_EQ(At(4, 4)->ID, Sun);
    EXPECT_EQ(At(4, 4)->effectID, ElementCode::SunBit);
    EXPECT_FLOAT_EQ(At(4, 4)->transform()->localScale.x, 1);
    EXPECT_FLOAT_EQ(At(6, 4)->transform()->localScale.x, 0.8f);
}

TEST_F(BoardReactionsTest, AGiftNeverOpensIntoAnEntrySwitchedOff) {
    MapData level = Level({{2, 4, GiftFirst + 2, None, -1}, {4, 4, GiftFirst + 2, None, -1},
                           {6, 4, GiftFirst + 2, None, -1}, {8, 4, GiftFirst + 2, None, -1}});
    // GiftFirst + 2 reads the third section, whose only entry switched on is 5. Four gifts are
    // opened because a single one could pass by luck: an even pick among all four entries would be
    // right four times running only once in 256.
    level.gift = "0|-1|1:0|-1|1:0|-1|0,1|-1|0,5|-1|1,3|-1|0:0|-1|1";
    board->InitBubbleBoard(level);
    for (int x : {2, 4, 6, 8}) {
        board->ResetGiftBubble(At(x, 4));
        EXPECT_EQ(At(x, 4)->ID, Fire) << x;
    }
}

TEST_F(BoardReactionsTest, AGiftSectionWithNothingSwitchedOnLogsAndStaysAGift) {
    MapData level = Level({{4, 4, GiftLast, None, -1}});
    // GiftLast reads the last section, where both entries are off. The other sections have theirs
    // on, so reading the wrong one would open the gift.
    level.gift = "5|-1|1:5|-1|1:5|-1|1:5|-1|0,6|-1|0";
    board->InitBubbleBoard(level);
    // Emptied first, so the message found below must come from this opening.
    Log::Clear();
    board->ResetGiftBubble(At(4, 4));
    EXPECT_EQ(At(4, 4)->ID, GiftLast);
    EXPECT_EQ(At(4, 4)->effectID, ElementCode::None);
    EXPECT_TRUE(Log::Contains("has no entry switched on"));
}

TEST_F(BoardReactionsTest, NeutralisingTouchesOnlyTheKindAsked) {
    Build({{2, 4, Death, None, -1}, {4, 4, LanternDrain, None, -1}, {6, 4, Red, Badboon, -1},
           {8, 4, Red, Kit, -1}, {10, 4, Death, None, -1}});
    // An unknown way of choosing must leave the board as it was, even though the kind asked for is
    // present.
    board->ResetBadBubbles(2, Death);  // no such way of choosing
    EXPECT_EQ(At(2, 4)->ID, Death);
    // Every bubble with this ID changes, so both death bubbles turn neutral while the drain and
    // the badboon stay.
    board->ResetBadBubbles(0, Death);
    EXPECT_EQ(At(2, 4)->ID, Neutral);
    EXPECT_EQ(At(10, 4)->ID, Neutral);
    EXPECT_EQ(At(4, 4)->ID, LanternDrain);
    EXPECT_EQ(At(6, 4)->subID, Badboon);
    // Matched by subID: the red badboon turns neutral, while the red kit keeps its colour and its
    // subtype.
    board->ResetBadBubbles(1, Badboon);
    EXPECT_EQ(At(6, 4)->ID, Neutral);
    EXPECT_EQ(At(8, 4)->ID, Red);
    EXPECT_EQ(At(8, 4)->subID, Kit);
    board->ResetBadBubbles(0, LanternDrain);
    EXPECT_EQ(At(4, 4)->ID, Neutral);
}

}  // namespace
