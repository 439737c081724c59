#include <algorithm>
#include <map>

#include "board/BoardGeometry.h"
#include "board/BoardTestBed.h"
#include "board/EndlessBoard.h"
#include "board/EndlessRules.h"
#include "platform/core/Random.h"

namespace {

/// An endless board in the headless engine, with the fake play around it.
class EndlessBoardTest : public BoardTestBed {
protected:
    void SetUp() override {
        BoardTestBed::SetUp();
        Random::InitState(5);
        // One board per play: the scroll request is shared by the boards of a scene.
        GameObject::Destroy(board->gameObject());
        board = nullptr;
        endless = GameObject::Create("Endless")->AddComponent<EndlessBoard>();
        endless->InitBubbleBoard();
        engine.Frame();
    }

    /// A new endless board in place of the last one (for a table of plays).
    void FreshEndless() {
        GameObject::Destroy(endless->gameObject());
        engine.Frame();
        endless = GameObject::Create("Endless")->AddComponent<EndlessBoard>();
        endless->InitBubbleBoard();
    }
    /// Lets the board slide to its resting height.
    void Settle() { engine.RunFrames(120); }
    float Pitch() const { return endless->RowPitch(); }
    int Rows() const { return endless->mapData.mapSizeY - endless->lowestBubbleY + 1; }
    /// Bubbles on the board in the row of grid_y `y`.
    int CountRow(int y) const {
        return static_cast<int>(std::count_if(endless->_bubbleList.begin(), endless->_bubbleList.end(),
                                              [y](const Ref<Bubble>& b) { return b && b->_positionY == y; }));
    }
    /// Every bubble stands in its own cell of the grid, where its cell is drawn.
    void ExpectGridMatchesBubbles() const {
        for (const Ref<Bubble>& ref : endless->_bubbleList) {
            const Bubble* b = ref.get();
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(endless->BubbleAtCell(b->_positionX, b->_positionY), b) << b->_positionX << "," << b->_positionY;
            const Vector3 cell = endless->CellLocal(b->_positionX, b->_positionY);
            EXPECT_NEAR(b->transform()->localPosition.x, cell.x, 1e-4f);
            EXPECT_NEAR(b->transform()->localPosition.y, cell.y, 1e-4f);
        }
    }
    /// One settled shot that popped nothing, as the board's frame step reports it.
    void SettledShot() { endless->UpdateWinLose(); }

    EndlessBoard* endless = nullptr;
};

TEST_F(EndlessBoardTest, StartsWithFullRowsOfTheFirstColoursHangingFromTheTopLimit) {
    EXPECT_EQ(Rows(), EndlessRules::START_ROWS);
    EXPECT_TRUE(endless->isDoneLoading());
    const std::vector<int> palette = EndlessRules::Palette(0);
    for (int y = endless->mapData.mapSizeY; y > endless->mapData.mapSizeY - EndlessRules::START_ROWS; --y)
        EXPECT_EQ(CountRow(y), endless->IsShiftedRow(y) ? 11 : 12) << "row " << y;
    for (const Ref<Bubble>& b : endless->_bubbleList)
        EXPECT_NE(std::find(palette.begin(), palette.end(), b->ID), palette.end()) << b->ID;
    ExpectGridMatchesBubbles();
    EXPECT_NEAR(endless->transform()->position().y, BoardGeometry::TopLimit, 1e-4f);
    EXPECT_EQ(endless->shotsUntilRow, EndlessRules::FIRST_SHOTS_PER_ROW);
}

TEST_F(EndlessBoardTest, APushedRowComesInAboveWithoutMovingAnythingThenTheBoardSettlesARowLower) {
    std::map<const Bubble*, Vector3> before;
    for (const Ref<Bubble>& b : endless->_bubbleList) before[b.get()] = b->transform()->position();
    const int oldTop = endless->mapData.mapSizeY;
    endless->PushRow();
    const int top = endless->mapData.mapSizeY;
    ASSERT_EQ(top, oldTop + 1);
    EXPECT_EQ(CountRow(top), endless->IsShiftedRow(top) ? 11 : 12);
    EXPECT_EQ(endless->rowsPushed, 1);
    ExpectGridMatchesBubbles();
    for (const auto& [b, at] : before) {
        EXPECT_NEAR(b->transform()->position().y, at.y, 1e-4f) << "nothing jumps when the row comes in";
        EXPECT_NEAR(b->transform()->position().x, at.x, 1e-4f);
    }
    // The new row holds the old top row: every old top bubble has a neighbour in it.
    for (const Ref<Bubble>& ref : endless->_bubbleList) {
        if (ref->_positionY != oldTop) continue;
        const bool held = std::any_of(ref->linkedBubbles.begin(), ref->linkedBubbles.end(),
                                      [top](const Ref<Bubble>& n) { return n && n->_positionY == top; });
        EXPECT_TRUE(held) << "column " << ref->_positionX;
    }
    Settle();
    EXPECT_NEAR(endless->transform()->position().y, BoardGeometry::TopLimit, 1e-4f) << "the top row rests at the limit";
    for (const auto& [b, at] : before) EXPECT_NEAR(b->transform()->position().y, at.y - Pitch(), 1e-3f);
}

TEST_F(EndlessBoardTest, RowsComeEveryFewShotsAndSoonerOnceTheScoreIsHigher) {
    BoardGeometry::BotWall = -100;  // room for every row this test pushes
    for (const int score : {0, 2 * EndlessRules::SCORE_PER_STEP, 50 * EndlessRules::SCORE_PER_STEP}) {
        FreshEndless();
        host->score = score;
        const int later = EndlessRules::ShotsPerRow(score);
        // The first row comes after the opening count; the next ones at the count of the score.
        const int shots = EndlessRules::FIRST_SHOTS_PER_ROW + 2 * later;
        for (int i = 1; i <= shots; ++i) {
            SettledShot();
            const int expected = i < EndlessRules::FIRST_SHOTS_PER_ROW ? 0 : 1 + (i - EndlessRules::FIRST_SHOTS_PER_ROW) / later;
            ASSERT_EQ(endless->rowsPushed, expected) << "score " << score << ", shot " << i;
        }
        EXPECT_EQ(Rows(), EndlessRules::START_ROWS + 3);
        EXPECT_EQ(host->defeats, 0);
    }
}

TEST_F(EndlessBoardTest, ThePlayIsLostWhenARowComesDownToTheThrowersLine) {
    struct Case {
        const char* name;
        bool shotBelow;  // the last row is a shot stuck under the lowest row, not a pushed row
    };
    for (const Case& c : {Case{"a pushed row", false}, Case{"a shot under the lowest row", true}}) {
        FreshEndless();
        host->defeats = 0;
        // Rows whose centres rest at or above the line, counted from the geometry alone.
        auto restsAbove = [this](int rows) {
            return BoardGeometry::TopLimit - Pitch() * static_cast<float>(rows - 1) >= EndlessBoard::LoseLine();
        };
        int rows = Rows();
        while (restsAbove(rows + 1)) {
            endless->shotsUntilRow = 1;
            SettledShot();
            ++rows;
            ASSERT_EQ(Rows(), rows);
            ASSERT_EQ(host->defeats, 0) << c.name << ": " << rows << " rows still rest above the line";
        }
        EXPECT_FALSE(endless->reachedLine);
        if (c.shotBelow) {
            const int y = endless->lowestBubbleY - 1;
            endless->AddFlyingBubble(MakeShot(BubbleId::Purple), 3, y);  // hangs from the row above
            endless->needUpdateBoard = false;
            endless->UpdateProcessList();
        } else {
            endless->shotsUntilRow = 1;
        }
        SettledShot();
        EXPECT_EQ(Rows(), rows + 1) << c.name;
        EXPECT_TRUE(endless->reachedLine) << c.name;
        EXPECT_EQ(host->defeats, 1) << c.name;
    }
}

}  // namespace
