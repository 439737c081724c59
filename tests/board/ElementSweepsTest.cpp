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
