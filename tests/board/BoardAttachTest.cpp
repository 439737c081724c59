/*
 * Tests how a shot joins the board: which cell it takes, how it walks back from an occupied one,
 * how bumpers turn it, and what its new neighbours do. Most tests place a shot by hand and call
 * the board directly; the last one lets engine frames move it. Grid y grows upwards and the top
 * row lies at local y 0, so lower rows have negative heights. Even rows have 12 cells, and odd
 * rows have 11, shifted right by half a pitch.
 */
#include <cmath>

#include "board/BoardAttacher.h"
#include "board/BoardTestBed.h"
#include "level/BubbleIds.h"
#include "board/BumperBounce.h"
#include "platform/core/Mathf.h"

namespace {

using namespace BubbleId;
using namespace BubbleSubtype;

class BoardAttachTest : public BoardTestBed {
protected:
    /// Every cell of rows fromY..toY filled with metal, which never matches.
    static std::vector<Record> FullRows(int fromY, int toY) {
        std::vector<Record> records;
        // FullRows(1, 4) gives 12 + 11 + 12 + 11 = 46 records.
        for (int y = toY; y >= fromY; --y)
            for (int x = 0; x < (y % 2 == 0 ? 12 : 11); ++x) records.push_back({x, y, 10, 0, -1});
        return records;
    }
    Vector3 World(Vector3 local) const { return board->transform()->TransformPoint(local); }
    static float AngleOf(Vector2 v) {
        float a = std::atan2(v.y, v.x) * Mathf::Rad2Deg;
        // atan2 returns -180 to 180; negative angles move up a turn, so -100 becomes 260 and can
        // be compared with the expected values.
        return a < 0 ? a + 360 : a;
    }
};

TEST_F(BoardAttachTest, AShotAboveTheTopRowTakesTheTopRowCellUnderIt) {
    Build({{0, 4, Blue, None, -1}});
    const float r = Bubble::BUBBLE_RADIUS;
    // Just right of column 5's centre on the flush row 4, and 0.3 above that row's line.
    Bubble* shot = MakeShot(Red, World({5 * r + 0.05f, 0.3f, 0}));
    shot->velocity = {0, 0.25f};
    board->AddFlyingBubble(shot, nullptr);
    EXPECT_EQ(shot->_positionX, 5);
    EXPECT_EQ(shot->_positionY, 4);
    EXPECT_EQ(At(5, 4), shot);
    EXPECT_TRUE(board->needUpdateBoard);
    EXPECT_EQ(board->_lastFlyingBubble.get(), shot);
}

TEST_F(BoardAttachTest, AShotPastTheTopRowTakesTheColumnUnderItOnEitherRowShift) {
    const float r = Bubble::BUBBLE_RADIUS;
    struct Case {
        int top;        // grid_y of the top row: even rows are flush, odd ones shifted
        float columns;  // the shot's local x in pitches
        float above;    // its local height above the top row
        int expected;
    };
    // On the flush row 4 the column is the nearest whole pitch: 4.6 gives 5. On the shifted row 5
    // the centres lie half a pitch further right, so 5.1 - 0.5 = 4.6 gives 5 and 5.9 - 0.5 = 5.4
    // also gives 5.
    const Case cases[] = {
        {4, 4.8f, 0.3f, 5}, {4, 4.6f, 0.25f, 5}, {4, 5.3f, 0.3f, 5}, {4, 7.7f, 1.0f, 8}, {4, 0.2f, 0.3f, 0},
        {5, 5.1f, 0.3f, 5}, {5, 5.9f, 0.25f, 5}, {5, 5.4f, 0.3f, 5}, {5, 8.2f, 1.0f, 8}, {5, 0.6f, 0.3f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "top " << c.top << " at " << c.columns << " pitches, " << c.above << " up");
        Rebuild({{10, c.top, 0, 0, -1}});  // clear of every landing cell
        Bubble* shot = MakeShot(1, World({c.columns * r, c.above, 0}));
        shot->velocity = {0, 0.25f};
        board->AddFlyingBubble(shot, nullptr);
        EXPECT_EQ(shot->_positionY, c.top);
        EXPECT_EQ(shot->_positionX, c.expected);
        EXPECT_EQ(At(c.expected, c.top), shot);
    }
}

TEST_F(BoardAttachTest, AnOccupiedSnapIsWalkedBackToAFreeCell) {
    // Rows 4 to 1 are full; the shot came up from the left wall heading up-right.
    Build(FullRows(1, 4));
    // The vertical distance between rows. Row 2 lies two pitches below top row 4, so the shot
    // starts inside the occupied cell (0, 2).
    const float pitch = Bubble::BUBBLE_RADIUS - 0.06f;
    Bubble* shot = MakeShot(Yellow, World({0.3f, pitch * (2 - 4), 0}));
    // Walking back against this velocity leads down and left, and row 0 is the first one below the
    // metal.
    shot->velocity = {0.1f, 0.2f};
    board->AddFlyingBubble(shot, nullptr);
    EXPECT_EQ(shot->_positionX, 0);
    EXPECT_EQ(shot->_positionY, 0);
    EXPECT_EQ(At(0, 0), shot);
    // The 46 metal bubbles plus the shot; none was replaced or dropped.
    EXPECT_EQ(board->_bubbleList.size(), FullRows(1, 4).size() + 1);
}

TEST_F(BoardAttachTest, TheBackWalkReflectsAtTheWallLine) {
    Build(FullRows(1, 4));
    const float pitch = Bubble::BUBBLE_RADIUS - 0.06f;
    const Vector3 start{0.3f, pitch * (2 - 4), 0};
    Bubble* shot = MakeShot(Yellow, World(start));
    shot->velocity = {0.1f, 0.2f};
    // LocalToCell and the checks below read localPosition as board coordinates, so the shot must
    // be the board's child first.
    shot->transform()->SetParent(board->transform(), true);
    int x = 0, y = 0;
    board->LocalToCell(shot->transform()->localPosition, x, y);
    // Array rows count down from the top: grid row 2 under top row 4 is array row 2, and grid row
    // 0 is array row 4.
    int indY = board->mapData.mapSizeY - y;
    BoardAttacher::BackWalk(*board, shot, x, y, indY);

    // The wall line in board coordinates. With the origin BoardGridTest expects, LeftWall - 0.05 +
    // r / 2, it lies at local x 0.05.
    const float wallLine = BoardGeometry::LeftWall + Bubble::BUBBLE_RADIUS / 2 - board->transform()->position().x;
    const Vector3 end = shot->transform()->localPosition;
    EXPECT_GT(end.x, wallLine);  // it went through the wall line and came back
    // Mirrors the end point back across the wall, so the whole path can be measured as one
    // straight line. A drop of 0.8 from x 0.3 moves 0.4 left to -0.1, which the wall reflects to
    // 0.2; 2 · 0.05 - 0.2 gives -0.1 again.
    const float unfoldedX = 2 * wallLine - end.x;
    // The shot is put on the wall line when it crosses it, which may cost up to one step (0.01).
    EXPECT_NEAR((start.x - unfoldedX) / (start.y - end.y), 0.1f / 0.2f, 0.011f / (start.y - end.y));
    EXPECT_EQ(board->_bubblesArray.At(indY, x), nullptr);
    EXPECT_EQ(y, 0);
}

TEST_F(BoardAttachTest, FirstBounceOnAMinusSixtyBumper) {
    Build({{5, 4, BumperDown60, None, -1}});
    Bubble* bumper = At(5, 4);
    const Vector3 at = bumper->transform()->position();
    struct Case {
        float angle;
        float expected;
    };
    // The shot rising at 100 degrees is turned by 40, while the one coming down at 260 keeps its
    // direction; both must still be marked as bounced and brought back to full speed.
    for (const Case c : {Case{100, 140}, Case{260, 260}}) {
        // A new shot for each case, because the bounce flag left on a used one would select the
        // later-bounce rule.
        Bubble* shot = MakeShot(Red, at - Vector3{0, 0.2f, 0});
        shot->velocity = host->GetVelocity(c.angle) * 0.5f;  // slower than full speed
        EXPECT_EQ(board->MeetAnyBubble(at, true, shot), bumper);
        EXPECT_TRUE(shot->isBounced);
        EXPECT_NEAR(AngleOf(shot->velocity), c.expected, 1e-3f) << c.angle;
        EXPECT_NEAR(shot->velocity.Magnitude(), 0.25f, 1e-5f);  // full speed again
        GameObject::Destroy(shot->gameObject());
    }
}

TEST_F(BoardAttachTest, BumperAnglesAfterTheFirstBounce) {
    struct Case {
        bool minus;
        bool bounced;
        float angle;
        float vy;
        // The result is not brought into one range: the rows expect -150 as well as 360, so the
        // raw numbers are compared.
        float expected;
    };
    const std::vector<Case> cases = {
        {false, false, 80, 1, 120},    // +60 bumper, first bounce: 80 + 2·20
        {true, false, 30, 1, -150},    // h = 90: 30 + 180 is past 180, so 30 - 180
        {true, true, 250, -1, 350},    // 600 - 250
        {true, true, 60, 1, 180},      // g = 60, k = 120, 60 + 120
        {true, true, 20, 1, 220},      // g = 100, k = 160, 20 + 360 - 160
        {false, true, 200, -1, 280},   // 200 + 180 - 2·50
        {false, true, 100, 1, 180},    // g = 40, k = 80, 100 + 80
        {false, true, 160, 1, 360},    // g = 100, k = 160, 360 - 160 + 160
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(BumperBounce::NewAngle(c.minus, c.bounced, c.angle, c.vy), c.expected, 1e-4f) << c.angle;
    }
}

TEST_F(BoardAttachTest, ASpikeWithoutANormalNeighbourPopsTheShot) {
    Build({{4, 4, Spike, None, -1}, {5, 4, Metal, None, -1}});
    Bubble* shot = MakeShot(Red);
    // Cell (4, 3) is on a shifted row, so it touches both (4, 4) and (5, 4).
    board->AddFlyingBubble(shot, 4, 3);  // under both
    // Landing only marks the spike; the kill list is filled later, by UpdateProcessList. In the
    // end the shot is on it and the spike is not.
    EXPECT_TRUE(At(4, 4)->markedToKill);
    board->UpdateProcessList();
    EXPECT_TRUE(host->InKillList(shot));
    EXPECT_FALSE(host->InKillList(At(4, 4)));
    EXPECT_EQ(host->KillList.size(), 1u);
}

TEST_F(BoardAttachTest, TwoLanternDrainsDrainOnceOnLanding) {
    Build({{4, 4, LanternDrain, None, -1}, {5, 4, LanternDrain, None, -1}});
    Bubble* shot = MakeShot(Blue);
    board->AddFlyingBubble(shot, 4, 3);
    // Counted at landing, before the process list runs: two drains touched by one shot still make
    // a single drain.
    EXPECT_EQ(host->drains, 1);
    board->UpdateProcessList();
    EXPECT_EQ(host->KillList.size(), 2u);
}

TEST_F(BoardAttachTest, WithTwoShotsInFlightOnlyTheLastIsRecorded) {
    Build({{0, 4, Green, None, -1}});
    Bubble* first = MakeShot(Red);
    Bubble* second = MakeShot(Yellow);
    host->_flyingBubbles = {first, second};
    board->AddFlyingBubble(first, 6, 4);
    // The second shot is still in the flying list, so landing the first must leave the record
    // empty.
    EXPECT_EQ(board->_lastFlyingBubble.get(), nullptr);
    board->AddFlyingBubble(second, 8, 4);
    EXPECT_EQ(board->_lastFlyingBubble.get(), second);
    EXPECT_TRUE(host->_flyingBubbles.empty());
}

}  // namespace

namespace {

class BoardFlightTest : public BoardTestBed {};

TEST_F(BoardFlightTest, TheFrameStepCatchesAFlyingShotAtTheBubbleItMeets) {
    Build({{5, 4, Blue, None, -1}, {6, 4, Blue, None, -1}});
    const Vector3 target = At(5, 4)->transform()->position();
    // Three units straight below the target, so the shot has to travel before it meets anything.
    Bubble* shot = MakeShot(Blue, target - Vector3{0, 3, 0});
    shot->velocity = host->GetVelocity(90);
    // No launcher runs in this test, so the moving flag, the flying list and the Move routine are
    // all set up by hand.
    shot->isMoving = true;
    host->_flyingBubbles = {shot};
    shot->StartRoutine(shot->Move(), "Move");
    ASSERT_TRUE(engine.RunUntil([this] { return host->_flyingBubbles.empty(); }, 120));
    EXPECT_FALSE(shot->isMoving);
    EXPECT_EQ(shot->_positionY, 3);
    // The column is left open: straight under column 5 the shot lies between cells 4 and 5 of the
    // shifted row. Either one touches (5, 4), so the group of three blues forms both ways.
    EXPECT_EQ(At(shot->_positionX, 3), shot);
    engine.Frame();  // the next frame resolves: three blues pop
    EXPECT_EQ(host->KillList.size(), 3u);
}

}  // namespace
