#include "board/BoardTestBed.h"
#include "board/BubbleIds.h"
#include "board/CannonBubbleManager.h"

namespace {

using namespace BubbleId;
using namespace BubbleSubtype;

class BoardReactionsTest : public BoardTestBed {
protected:
    CannonBubbleManager* BuildCannon(std::vector<Record> records, int freq) {
        MapData level = Level(records);
        level.canon.assign(6, {0, freq, Blue, Purple});
        board->InitBubbleBoard(level);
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
    gun->Randomchance();
    gun->Randomchance();
    EXPECT_EQ(At(3, 2), nullptr);
    gun->Randomchance();
    Bubble* fired = At(3, 2);
    ASSERT_NE(fired, nullptr);
    EXPECT_TRUE(fired->ID == Blue || fired->ID == Purple);
    EXPECT_EQ(gun->counted(), 0);
    engine.Frame();
    EXPECT_NEAR(fired->transform()->localPosition.x, board->IndexToPosition(3, 2).x, 1e-5f);
    // It is linked at once, so it holds up what it touches.
    EXPECT_FALSE(fired->linkedBubbles.empty());
}

TEST_F(BoardReactionsTest, ACannonWithNoFreeCellInReachDoesNotFire) {
    std::vector<Record> full;
    for (int y = 2; y >= -2; --y)
        for (int x = 0; x < (y % 2 == 0 ? 12 : 11); ++x)
            full.push_back({x, y, x == 5 && y == 2 ? CannonFirst : Metal, None, -1});
    CannonBubbleManager* gun = BuildCannon(full, 1);
    const size_t before = board->_bubbleList.size();
    // Shifted rows have no twelfth cell, and the rows below -2 are off the grid after growth.
    for (int y = -3; y >= -4; --y)
        for (int x = 0; x < 12; ++x)
            if (board->IsValidPosition(x, y)) board->CreateBubbleAt(x, y, Metal, 0, None, -1);
    const size_t filled = board->_bubbleList.size();
    gun->Randomchance();
    EXPECT_EQ(board->_bubbleList.size(), filled);
    EXPECT_GE(filled, before);
}

TEST_F(BoardReactionsTest, AGiftOpensIntoOneOfItsSwitchedOnEntries) {
    MapData level = Level({{4, 4, GiftFirst, None, -1}, {6, 4, GiftFirst + 1, None, -1}});
    level.gift = "5|-1|1,0|-1|0:51|2|1:0|-1|1:0|-1|1";
    board->InitBubbleBoard(level);
    board->ResetGiftBubble(At(4, 4));
    board->ResetGiftBubble(At(6, 4));
    EXPECT_EQ(At(4, 4)->ID, Fire);
    EXPECT_EQ(At(4, 4)->effectID, ElementCode::FireBit);
    EXPECT_EQ(At(6, 4)->ID, Yellow);
    EXPECT_EQ(At(6, 4)->subID, Kit);
}

TEST_F(BoardReactionsTest, ANeutralisedDeathBubblePopsWhenAShotLandsNextToIt) {
    Build({{4, 4, Death, None, -1}, {8, 4, Red, Badboon, -1}});
    board->ResetBadBubbles(0, Death);
    board->ResetBadBubbles(1, Badboon);
    Bubble* neutral = At(4, 4);
    EXPECT_EQ(neutral->ID, Neutral);
    EXPECT_EQ(At(8, 4)->ID, Neutral);
    ShootAt(Yellow, 4, 3);
    EXPECT_TRUE(host->InKillList(neutral));
    EXPECT_EQ(host->defeats, 0);
}

}  // namespace
