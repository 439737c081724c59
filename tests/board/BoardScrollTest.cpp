/*
 * Checks how the board moves vertically to fit its rows to the screen once a shot has been
 * resolved. The fit runs over engine frames, so a case shoots, steps the engine and then compares
 * the board's height and its lowest row.
 */
#include "board/BoardTestBed.h"
#include "level/BubbleIds.h"

namespace {

using namespace BubbleId;
using namespace BubbleSubtype;

class BoardScrollTest : public BoardTestBed {
protected:
    float Height() const { return board->transform()->position().y; }
    bool RunUntilStill(int maxFrames) {
        // Both flags must be clear, so that a move asked for but not yet started does not pass as
        // stillness.
        return engine.RunUntil([this] { return !board->IsMoving() && !BubbleBoard::needUpdateMoving; }, maxFrames);
    }
};

TEST_F(BoardScrollTest, AShortLevelKeepsItsTopRowAtTheTopLimit) {
    Build({{5, 4, Metal, None, -1},
           {5, 3, Metal, None, -1},
           {5, 2, Metal, None, -1},
           {5, 1, Metal, None, -1},
           {5, 0, Metal, None, -1}});
    EXPECT_FLOAT_EQ(Height(), BoardGeometry::TopLimit);
    // Set by hand, so that false after the frame shows that the fit ended and cleared it.
    host->isShooting = true;
    ShootAt(Red, 3, 4);  // pops nothing
    engine.Frame();
    EXPECT_FALSE(board->IsMoving());
    EXPECT_FALSE(host->isShooting);  // the fit of range 0 ends at once
    EXPECT_FLOAT_EQ(Height(), BoardGeometry::TopLimit);
}

TEST_F(BoardScrollTest, ATallBoardMovesDownOnePitchWhenItsLowestRowGoes) {
    std::vector<Record> column;
    for (int y = 9; y >= 1; --y) column.push_back({5, y, Metal, None, -1});
    column.push_back({5, 0, Blue, None, -1});
    column.push_back({6, 0, Blue, None, -1});
    Build(column);
    const float pitch = Bubble::BUBBLE_RADIUS - 0.06f;
    ShootAt(Green, 0, 9);  // pops nothing; the fit puts the lowest row two pitches above the bottom limit
    ASSERT_TRUE(RunUntilStill(60));
    const float start = Height();
    // Rows 0 to 9 span nine pitches; with the gap of two below them the top row stands at 11.
    EXPECT_NEAR(start, pitch * 11, 1e-5f);
    ShootAt(Blue, 7, 0);
    EXPECT_EQ(board->lowestBubbleY, 0);
    engine.Frame();  // the fit starts and waits for the pops
    engine.Frame();
    EXPECT_FLOAT_EQ(Height(), start);
    ASSERT_TRUE(engine.RunUntil([this, start] { return Height() < start; }, 30));
    EXPECT_NEAR(Height(), start - board->movingspeed, 1e-5f);
    ASSERT_TRUE(RunUntilStill(60));
    // Row 1 is now the lowest: eight pitches plus the gap of two make 10, one less than before.
    EXPECT_NEAR(Height(), start - pitch, 1e-5f);
    EXPECT_EQ(board->lowestBubbleY, 1);
    EXPECT_NEAR(host->LowestBubblePos, At(5, 1)->transform()->position().y, 1e-5f);
}

TEST_F(BoardScrollTest, AnEmptyBoardReportsItsOriginAndKeepsTheLastRow) {
    Build({{5, 2, Blue, None, -1}});
    EXPECT_EQ(board->lowestBubbleY, 2);
    board->RemoveFromBoard(At(5, 2));
    board->UpdateBoardedBubbles();
    EXPECT_FLOAT_EQ(board->lowestBubblePos, Height());
    EXPECT_EQ(board->lowestBubbleY, 2);
}

}  // namespace
