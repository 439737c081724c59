#include <set>
#include <utility>

#include "board/BoardTestBed.h"
#include "board/ElementSweeps.h"
#include "level/BubbleIds.h"

namespace {

using namespace BubbleId;
using namespace BubbleSubtype;
using ElementCode::AllElements;
using ElementCode::FireBit;
using ElementCode::RainbowBooster;
using ElementCode::SunBit;
using ElementCode::VineBit;
using ElementCode::WaterBit;
using Record = std::array<int, 5>;  // grid_x, grid_y, typeID, subtype, dataValue
using Cells = std::set<std::pair<int, int>>;

class ElementSweepsTest : public BoardTestBed {
protected:
    /// An elemental shot (a red bubble carrying the code) attached at the cell, then resolved.
    Bubble* Land(int code, int x, int y) {
        Bubble* shot = MakeShot(Red);
        shot->effectID = code;
        board->AddFlyingBubble(shot, x, y);
        board->needUpdateBoard = false;
        board->UpdateProcessList();
        return shot;
    }
    Cells Killed() const {
        Cells cells;
        for (const auto& b : host->KillList)
            if (b) cells.emplace(b->_positionX, b->_positionY);
        return cells;
    }
};

// The shot lands at (5, 4), a flush row; the top row is y = 8. Fire reaches the 19 cells within
// two steps: rows 6 and 2 columns 4-6, rows 5 and 3 columns 3-6, row 4 columns 3-7.
const std::vector<Record> kFixture = {
    {5, 8, Blue, None, -1},     {5, 7, Metal, None, -1},       {9, 7, Green, None, -1},
    {0, 6, Green, None, -1},    {4, 6, ChainRow, None, Red},   {5, 6, Yellow, None, -1},
    {3, 5, Blue, None, -1},     {4, 5, Blue, None, -1},        {6, 5, Spike, None, -1},
    {10, 5, Red, None, -1},     {1, 4, Frozen, None, -1},      {3, 4, Green, None, -1},
    {6, 4, BumperRow, None, -1}, {11, 4, GiftFirst, None, -1}, {5, 3, Purple, None, -1},
    {6, 3, Purple, None, -1},   {8, 3, LockRow, None, Yellow}, {5, 2, Blue, None, -1},
    {2, 1, Yellow, None, -1},   {7, 0, Green, None, -1},
};

Cells Union(std::initializer_list<Cells> parts) {
    Cells all;
    for (const Cells& p : parts) all.insert(p.begin(), p.end());
    return all;
}

const Cells kShot = {{5, 4}};
// Within two cells, less the chain (4,6), spike (6,5) and bumper (6,4).
const Cells kFire = {{5, 4}, {5, 6}, {3, 5}, {4, 5}, {3, 4}, {5, 3}, {6, 3}, {5, 2}};
// Row 4 less the bumper and the gift.
const Cells kWaterRow = {{5, 4}, {1, 4}, {3, 4}};
// Rows 3 to 5 less the spike, bumper and gift; the lock goes.
const Cells kWaterRows3To5 = {{5, 4}, {3, 5}, {4, 5}, {10, 5}, {1, 4}, {3, 4}, {5, 3}, {6, 3}, {8, 3}};
// Column 5 above the shot, rows 5 to 8 (9 and 10 are above the top row): the metal at (5,7)
// is passed over, the blue above it goes.
const Cells kVineColumn = {{5, 4}, {5, 6}, {5, 8}};
// Columns 4 to 6 add nothing more: the chain and the spike stay.
const Cells kVineColumns = kVineColumn;
// Direct neighbours in link order: blue (4,5), the bumper (stays), purple (5,3).
const Cells kSun = {{5, 4}, {4, 5}, {5, 3}};
// Rows 1 to 7, every column, less metal, chain, spike, bumper and gift.
const Cells kBand3 = {{5, 4}, {9, 7}, {0, 6}, {5, 6}, {3, 5}, {4, 5}, {10, 5}, {1, 4},
                      {3, 4}, {5, 3}, {6, 3}, {8, 3}, {5, 2}, {2, 1}};

struct SweepCase {
    int code;
    Cells removed;
};
void PrintTo(const SweepCase& c, std::ostream* os) { *os << "code " << c.code; }

class SweepTableTest : public ElementSweepsTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(SweepTableTest, EachCombinationTakesItsShape) {
    Build(kFixture);
    Land(GetParam().code, 5, 4);
    // Exactly these pop; the metal, chain, spike, bumper and gift are never among them (what
    // no longer hangs from the top row falls instead).
    EXPECT_EQ(Killed(), GetParam().removed);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, SweepTableTest,
    ::testing::Values(SweepCase{FireBit, kFire}, SweepCase{WaterBit, kWaterRow},
                      SweepCase{FireBit | WaterBit, Union({kFire, kWaterRows3To5})},
                      SweepCase{VineBit, kVineColumn}, SweepCase{FireBit | VineBit, Union({kFire, kVineColumns})},
                      SweepCase{WaterBit | VineBit, Union({kWaterRows3To5, kVineColumns})},
                      SweepCase{FireBit | WaterBit | VineBit, kBand3}, SweepCase{SunBit, kSun},
                      SweepCase{FireBit | SunBit, kFire},
                      SweepCase{WaterBit | SunBit, Union({kSun, {{1, 4}, {3, 4}, {3, 5}, {4, 5}, {10, 5}}})},
                      SweepCase{FireBit | WaterBit | SunBit, kBand3},
                      SweepCase{VineBit | SunBit, Union({kSun, kVineColumn})},
                      SweepCase{FireBit | VineBit | SunBit, kBand3}, SweepCase{WaterBit | VineBit | SunBit, kBand3},
                      SweepCase{AllElements, Union({kBand3, {{5, 8}, {7, 0}}})},
                      // The rainbow takes the two touching blues; the two purples are not its.
                      SweepCase{RainbowBooster, {{5, 4}, {4, 5}, {3, 5}}}),
    [](const ::testing::TestParamInfo<SweepCase>& info) { return "Code" + std::to_string(info.param.code); });

}  // namespace

namespace {

// A blue far off in the top row keeps the level's top at y = 8 in the tests below.
const Record kTop = {0, 8, Blue, None, -1};

TEST_F(ElementSweepsTest, AFireThatCatchesAWaterBubbleTakesItsRowToo) {
    Build({kTop, {3, 4, Water, None, -1}, {0, 4, Green, None, -1}, {10, 4, Green, None, -1}, {10, 6, Red, None, -1}});
    Bubble* water = At(3, 4);
    Bubble* far = At(10, 4);
    Bubble* left = At(0, 4);
    Land(FireBit, 5, 4);
    EXPECT_TRUE(host->InKillList(water));
    EXPECT_TRUE(host->InKillList(far));  // out of the fire's reach, in the water's row
    EXPECT_TRUE(host->InKillList(left));
    EXPECT_FALSE(host->InKillList(At(10, 6)));
    // The water bubble's delay comes from the fire: two columns + 10. Its row counts from it:
    // the distance to it, + its own delay + 18.
    EXPECT_EQ(water->dieDelayCount, 2 + 10);
    EXPECT_EQ(far->dieDelayCount, 7 + 12 + 18);
    EXPECT_EQ(left->dieDelayCount, 3 + 12 + 18);
    EXPECT_EQ(far->rootDelay.get(), water);
    // Both processes add their waits: fire 0.65 + water 1.65 to the scroll, 0.55 + 1.55 to the drop.
    EXPECT_NEAR(board->movingDelayValue(), 2.3f, 1e-5f);
    EXPECT_NEAR(BoardHost::DROP_DELAY_TIME, 2.1f, 1e-5f);
    EXPECT_NEAR(host->waitToFinishTime, 2.3f, 1e-5f);
}

struct KindCase {
    int id;
    int dataValue;
    bool swept;
};
void PrintTo(const KindCase& c, std::ostream* os) { *os << "id " << c.id; }

class SweptKindTest : public ElementSweepsTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(SweptKindTest, FireTakesOnlyWhatCanBeRemoved) {
    const KindCase& c = GetParam();
    MapData level = Level({kTop, {3, 4, c.id, None, c.dataValue}});
    level.canon.assign(6, {0, 3, Blue});
    board->InitBubbleBoard(level);
    Bubble* b = At(3, 4);
    ASSERT_NE(b, nullptr);
    Land(FireBit, 5, 4);
    EXPECT_EQ(host->InKillList(b), c.swept);
    if (c.swept && b->effectID <= 0) {
        EXPECT_EQ(b->effectID, ElementCode::SweptByFire);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SweptKindTest,
    ::testing::Values(KindCase{Metal, -1, false}, KindCase{Spike, -1, false}, KindCase{DragonEgg, -1, false},
                      KindCase{ChainRow, Red, false}, KindCase{ChainEndDown60, Red, false},
                      KindCase{BumperRow, -1, false}, KindCase{Bumper3Up60, -1, false},
                      KindCase{GiftFirst, -1, false}, KindCase{GiftLast, -1, false}, KindCase{Blue, -1, true},
                      KindCase{Pink, -1, true}, KindCase{DrawnPurple, -1, true}, KindCase{Rainbow, -1, true},
                      KindCase{Frozen, -1, true}, KindCase{Death, -1, true}, KindCase{Morph, -1, true},
                      KindCase{Cloud, -1, true}, KindCase{LanternDrain, -1, true}, KindCase{Lock2Up60, Red, true},
                      KindCase{Smoke, -1, true}, KindCase{CannonFirst, -1, true}, KindCase{Sun, -1, true}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return "Id" + std::to_string(info.param.id); });

TEST_F(ElementSweepsTest, AVineCollectsMetalAndChainsInItsColumnButLeavesThemStanding) {
    Build({{5, 8, Blue, None, -1}, {5, 7, ChainUp60, None, Red}, {5, 6, Metal, None, -1}, {5, 5, Red, None, -1}});
    Bubble* chain = At(5, 7);
    Bubble* metal = At(5, 6);
    Land(VineBit, 5, 4);
    EXPECT_EQ(Killed(), (Cells{{5, 4}, {5, 5}, {5, 8}}));
    EXPECT_FALSE(chain->isInSpecialList);
    EXPECT_FALSE(metal->isInSpecialList);
    // Collected with the others, they had their delay counted all the same.
    EXPECT_EQ(metal->dieDelayCount, 2);
}

struct DelayCase {
    int code;
    int x, y;
    int delay;
};
void PrintTo(const DelayCase& c, std::ostream* os) { *os << "code " << c.code << " at " << c.x << "," << c.y; }

class SweepDelayTest : public ElementSweepsTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(SweepDelayTest, PopDelaysGrowWithTheDistanceFromTheShot) {
    const DelayCase& c = GetParam();
    Build({kTop, {c.x, c.y, Green, None, -1}});
    Bubble* b = At(c.x, c.y);
    Land(c.code, 5, 4);
    ASSERT_TRUE(host->InKillList(b));
    EXPECT_EQ(b->dieDelayCount, c.delay);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, SweepDelayTest,
    ::testing::Values(
        // Fire: columns between + 10.
        DelayCase{FireBit, 5, 6, 10}, DelayCase{FireBit, 4, 4, 11}, DelayCase{FireBit, 3, 5, 12},
        // Water: columns and rows between + 18.
        DelayCase{WaterBit, 4, 4, 19}, DelayCase{WaterBit, 0, 4, 23}, DelayCase{WaterBit, 11, 4, 24},
        // Fire and water: what the fire took keeps the fire's delay (1 + 10) and gains the row
        // sweep's distance (2) only; the rest of the rows get distance + 30.
        DelayCase{FireBit | WaterBit, 4, 3, 11 + 2}, DelayCase{FireBit | WaterBit, 11, 5, 7 + 30},
        // Vine: distance + 12.
        DelayCase{VineBit, 5, 5, 13}, DelayCase{VineBit, 5, 8, 16},
        // Sun: columns between + 6.
        DelayCase{SunBit, 4, 5, 7}, DelayCase{SunBit, 5, 3, 6},
        // Water and sun: the row sets its delay outright to 50.
        DelayCase{WaterBit | SunBit, 10, 5, 50},
        // The blocks run across: left to right from 70 by 5, right to left from 70 up by 4.
        DelayCase{FireBit | VineBit | SunBit, 0, 7, 70}, DelayCase{FireBit | VineBit | SunBit, 11, 1, 125},
        DelayCase{WaterBit | VineBit | SunBit, 0, 7, 114}, DelayCase{WaterBit | VineBit | SunBit, 11, 1, 70},
        // All four: distance + 60.
        DelayCase{AllElements, 0, 0, 9 + 60}, DelayCase{AllElements, 11, 8, 10 + 60}));

TEST_F(ElementSweepsTest, SweepsLeaveOutRowsAndColumnsOffTheGrid) {
    // Top row y = 2: the array's last row is y = -4.
    const struct {
        int code, x, y;
        Cells removed;
    } cases[] = {
        // Rows -5 to -3: -5 is below the array.
        {FireBit | WaterBit, 5, -4, {{5, -4}, {0, -3}, {1, -3}, {9, -4}, {6, -3}}},
        // The fire has no cells left of column 0; the vine's columns -1 to 1 and rows -3 to 2.
        {FireBit | VineBit, 0, -4, {{0, -4}, {0, -3}, {1, -3}, {0, -2}, {0, 2}, {1, 0}}},
        // Rows -8 to 0: only -4 to 0 exist.
        {AllElements, 5, -4, {{5, -4}, {1, -3}, {9, -4}, {6, -3}, {0, -3}, {1, 0}, {0, -2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Rebuild({{0, 2, Blue, None, -1}, {1, 0, Green, None, -1}, {0, -2, Red, None, -1}, {0, -3, Red, None, -1},
                 {1, -3, Yellow, None, -1}, {6, -3, Yellow, None, -1}, {9, -4, Green, None, -1}});
        host->KillList.clear();
        ASSERT_EQ(board->lengthY, 7);
        Land(c.code, c.x, c.y);
        EXPECT_EQ(Killed(), c.removed);
    }
}

}  // namespace

namespace {

TEST_F(ElementSweepsTest, ElementBubblesCaughtInASweepSetOffTheirOwn) {
    const struct {
        const char* what;
        int code;
        std::vector<Record> board;
        Cells removed;
    } cases[] = {
        // The vine grows into a fire bubble, whose ring takes a green two cells along its row.
        {"vine into fire", VineBit, {{5, 6, Fire, None, -1}, {7, 6, Green, None, -1}, {10, 6, Red, None, -1}},
         {{5, 4}, {5, 6}, {7, 6}}},
        // The sun's neighbour is a vine bubble: its column grows from there.
        {"sun into vine", SunBit, {{4, 5, Vine, None, -1}, {4, 7, Green, None, -1}, {5, 7, Red, None, -1}},
         {{5, 4}, {4, 5}, {4, 7}}},
        // A sun bubble in the water's row shines on its neighbours.
        {"water into sun", WaterBit, {{0, 4, Sun, None, -1}, {0, 5, Green, None, -1}, {2, 6, Red, None, -1}},
         {{5, 4}, {0, 4}, {0, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Record> records = c.board;
        records.push_back(kTop);
        Rebuild(records);
        host->KillList.clear();
        Land(c.code, 5, 4);
        EXPECT_EQ(Killed(), c.removed);
    }
}

TEST_F(ElementSweepsTest, ABubbleTakenByTwoSweepsCountsWhatItCarriesOnce) {
    // The fire takes the water bubble, whose own row sweep takes it as well.
    for (int subtype : {Kit, Badboon, Plus}) {
        SCOPED_TRACE(subtype);
        Rebuild({kTop, {3, 4, Water, subtype, -1}});
        host->rescued = host->ReduedShootBubble = host->AddedShootBubble = 0;
        Land(FireBit, 5, 4);
        EXPECT_EQ(host->rescued, subtype == Kit ? 1 : 0);
        EXPECT_EQ(host->ReduedShootBubble, subtype == Badboon ? 1 : 0);
        EXPECT_EQ(host->AddedShootBubble, subtype == Plus ? 1 : 0);
    }
}

TEST_F(ElementSweepsTest, AShotBesideTwoFireBubblesSetsEachOffOnce) {
    // The first fire takes the second; the landing does not set the second off again.
    Build({kTop, {4, 5, Fire, None, -1}, {5, 5, Fire, None, -1}});
    Bubble* shot = MakeShot(Blue);
    board->AddFlyingBubble(shot, 5, 4);
    EXPECT_NEAR(board->movingDelayValue(), 2 * 0.65f, 1e-5f);
    EXPECT_NEAR(BoardHost::DROP_DELAY_TIME, 2 * 0.55f, 1e-5f);
    EXPECT_NEAR(host->waitToFinishTime, 2 * 0.65f, 1e-5f);
    // The fire took the plain shot too.
    EXPECT_EQ(shot->effectID, ElementCode::SweptByFire);
    board->needUpdateBoard = false;
    board->UpdateProcessList();
    EXPECT_EQ(Killed(), (Cells{{4, 5}, {5, 5}, {5, 4}}));
}

TEST_F(ElementSweepsTest, AnElementBubbleABlockTookIsStillSetOffByTheLandingBesideIt) {
    // The block takes the vine bubble without setting it off; the landing beside it does, once,
    // and its column grows past the block's rows.
    Build({{0, 10, Blue, None, -1}, {4, 5, Vine, None, -1}, {4, 9, Green, None, -1}, {5, 9, Red, None, -1}});
    Land(ElementCode::FireBit | VineBit | SunBit, 5, 4);
    EXPECT_EQ(Killed(), (Cells{{5, 4}, {4, 5}, {4, 9}}));
    EXPECT_NEAR(board->movingDelayValue(), 6 + 1.2f, 1e-5f);
}

TEST_F(ElementSweepsTest, APlainShotBesideAFireBubbleSetsItOff) {
    Build({kTop, {4, 5, Fire, None, -1}, {2, 5, Green, None, -1}, {9, 5, Green, None, -1}});
    ShootAt(Red, 5, 4);
    EXPECT_EQ(Killed(), (Cells{{4, 5}, {2, 5}, {5, 4}}));
}

TEST_F(ElementSweepsTest, TheBoardWaitsForTheSweepBeforeItScrolls) {
    // A tall column so that the fit follows the lowest row; the fire takes the bottom row.
    std::vector<Record> column;
    for (int y = 9; y >= 1; --y) column.push_back({5, y, Metal, None, -1});
    column.push_back({5, 0, Blue, None, -1});
    column.push_back({6, 0, Blue, None, -1});
    Build(column);
    ShootAt(Green, 0, 9);
    ASSERT_TRUE(engine.RunUntil([this] { return !board->IsMoving() && !BubbleBoard::needUpdateMoving; }, 60));
    const float start = board->transform()->position().y;
    host->isShooting = true;
    Land(FireBit, 7, 0);
    EXPECT_EQ(Killed(), (Cells{{7, 0}, {5, 0}, {6, 0}}));
    // 0.65 s is 39 frames; the scroll starts on the frame after the resolution.
    for (int frame = 0; frame < 38; ++frame) engine.Frame();
    EXPECT_FLOAT_EQ(board->transform()->position().y, start);
    EXPECT_TRUE(host->isShooting);
    ASSERT_TRUE(engine.RunUntil([this, start] { return board->transform()->position().y < start; }, 5));
    ASSERT_TRUE(engine.RunUntil([this] { return !host->isShooting; }, 60));
    EXPECT_NEAR(board->transform()->position().y, start - board->RowPitch(), 1e-5f);
}

}  // namespace
