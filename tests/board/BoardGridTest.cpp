/*
 * Pins down the board's geometry: where cells lie, how grid rows map to array rows, which
 * positions can take a bubble, and how neighbours are linked. Each test builds a small level from
 * records and queries the board without any shot. BUBBLE_RADIUS serves as the full horizontal
 * distance between two cells, so the half-cell shift of odd rows is r / 2.
 */
#include <string>

#include "board/BoardTestBed.h"
#include "level/BubbleIds.h"

namespace {

using namespace BubbleId;
using namespace BubbleSubtype;

class BoardGridTest : public BoardTestBed {};

TEST_F(BoardGridTest, CellPositionsFollowTheRowShiftAndPitch) {
    Build({{0, 6, Blue, None, -1}});
    const float r = Bubble::BUBBLE_RADIUS;
    // Rows are closer together than columns, because shifted rows nest into the gaps of their
    // neighbours.
    const float pitch = r - 0.06f;
    const Vector3 c00 = board->IndexToPosition(0, 0);
    const Vector3 c01 = board->IndexToPosition(0, 1);
    EXPECT_NEAR(c01.x - c00.x, r / 2, 1e-5f);
    EXPECT_NEAR(c01.y - c00.y, pitch, 1e-5f);
    EXPECT_NEAR(board->IndexToPosition(3, 6).x, 3 * r, 1e-5f);
    EXPECT_NEAR(board->IndexToPosition(3, 6).y, 0, 1e-5f);
    EXPECT_FLOAT_EQ(c00.z, -1);
}

TEST_F(BoardGridTest, TheArrayLeavesFourEmptyRowsBelowTheLevel) {
    Build({{2, 6, Blue, None, -1}, {4, 0, Red, None, -1}});
    // Rows 0 to 6 make 7, plus the 4 empty ones.
    EXPECT_EQ(board->lengthY, 11);
    // The array is indexed row first, counted from the top: grid row 0 under top row 6 is array
    // row 6.
    EXPECT_EQ(board->_bubblesArray.At(6, 4), At(4, 0));
    ASSERT_NE(At(4, 0), nullptr);
    EXPECT_EQ(At(4, 0)->ID, Red);
}

TEST_F(BoardGridTest, BoardOriginSitsOnTheLeftmostColumnAtTheTop) {
    Build({{0, 6, Blue, None, -1}});
    const float r = Bubble::BUBBLE_RADIUS;
    const Vector3 origin = board->transform()->position();
    EXPECT_NEAR(origin.x, BoardGeometry::LeftWall - 0.05f + r / 2, 1e-5f);
    // 7 is the row count of a level whose top row is 6. A level too short to reach TopLimit is
    // placed at that limit instead.
    EXPECT_NEAR(origin.y, std::max((r - 0.06f) * 7, BoardGeometry::TopLimit), 1e-5f);
}

struct ValidCase {
    std::string name;
    // Grid y of the top row, which also fixes the lowest one: top row 4 gives 5 level rows and 4
    // empty ones, so rows 4 down to -4 exist.
    int mapSizeY;
    int x, y;
    bool valid;
};

TEST_F(BoardGridTest, IsValidPositionTable) {
    const std::vector<ValidCase> cases = {
        {"free flush cell", 4, 5, 2, true},
        {"occupied cell", 4, 3, 4, false},
        {"column -1", 4, -1, 2, false},
        {"column 12", 4, 12, 2, false},
        {"column 11 on a flush row", 4, 11, 2, true},
        {"column 11 on a shifted row", 4, 11, 3, false},
        {"above the top row", 4, 2, 5, false},
        {"lowest array row", 4, 2, -4, true},
        {"below the array", 4, 2, -5, false},
        // With an odd top row the shifted rows are the odd ones all the same.
        {"odd top row, column 11 shifted", 5, 11, 3, false},
        {"odd top row, column 11 flush", 5, 11, 4, true},
    };
    for (const ValidCase& c : cases) {
        // The first record sets the top row, and the second keeps (3, 4) occupied whichever top
        // row is used.
        Build({{3, c.mapSizeY, Blue, None, -1}, {3, 4, Red, None, -1}});
        EXPECT_EQ(board->IsValidPosition(c.x, c.y), c.valid) << c.name;
    }
}

TEST_F(BoardGridTest, NeighboursAreLinkedBothWays) {
    // (4,3) is on a shifted row: its upper neighbours are (4,4) and (5,4).
    Build({{4, 4, Blue, None, -1}, {5, 4, Red, None, -1}, {3, 4, Yellow, None, -1}, {4, 3, Green, None, -1}});
    Bubble* below = At(4, 3);
    ASSERT_NE(below, nullptr);
    ASSERT_EQ(below->linkedBubbles.size(), 2u);
    // The order is checked too: upper left comes before upper right.
    EXPECT_EQ(below->linkedBubbles[0].get(), At(4, 4));
    EXPECT_EQ(below->linkedBubbles[1].get(), At(5, 4));
    for (const auto& n : below->linkedBubbles) {
        bool back = false;
        for (const auto& m : n->linkedBubbles) back = back || m.get() == below;
        EXPECT_TRUE(back);
    }
    EXPECT_EQ(At(3, 4)->linkedBubbles.size(), 1u);  // (4,4) only; (3,3) is empty
}

}  // namespace
