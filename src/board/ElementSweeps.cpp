/*
 * Turns an element code into the bubbles it clears and the time each one waits.
 * UpdateProccessListForSpecialBubble looks the code up in a table, applies its scroll and drop
 * delays and runs its sweeps; SweepCollector finds the candidates, and the sweeps filter them,
 * raise their dieDelayCount and append them to the board's _nextProcessList. Fire, water, vine and
 * sun call the entry point again for bubbles they catch, so a chain runs depth first. It ends
 * because a sweep lists its root before the rest and skips whatever is already listed.
 */
#include "board/ElementSweeps.h"

#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "board/BoardHost.h"
#include "board/Bubble.h"
#include "board/BubbleBoard.h"
#include "board/BubbleGrid.h"
#include "board/SweepCollector.h"
#include "level/BubbleIds.h"

// The table and its helpers fill these fields by position, so their order matters. Row offsets
// count upwards, as the top row has the highest number.
struct ElementSweeps::Sweep {
    enum Kind { Fire, Water, Vine, Sun, FireVineSun, WaterVineSun };
    Kind kind;
    // Rows and columns relative to root's cell; allColumns makes the vine span the whole width.
    int fromRow = 0, toRow = 0, fromCol = 0, toCol = 0;
    bool allColumns = false;
};

namespace {
using Sweep = ElementSweeps::Sweep;
using namespace ElementCode;

// One element code and its effect. Single elements add their delays, so a chain lengthens the
// wait; combinations replace what was there.
struct Combination {
    int code;
    bool add;    // += the delays, else = them
    float moving;
    float drop;  // < 0 leaves the drop delay as it is
    std::vector<Sweep> sweeps;
};

Sweep WaterRows(int from, int to) { return {Sweep::Water, from, to}; }
// Rows 1 to 6 lie above the root's own row; the root itself is still taken, by VineBubbleProcess.
Sweep VineColumns(int fromCol, int toCol) { return {Sweep::Vine, 1, 6, fromCol, toCol}; }
Sweep VineBand(int halfHeight) { return {Sweep::Vine, -halfHeight, halfHeight, 0, 0, true}; }

const std::vector<Combination>& Combinations() {
    // Built on the first call and kept for the rest of the run, so the pointers Find gives out
    // stay valid.
    static const std::vector<Combination> table = {
        {FireBit, true, 0.65f, 0.55f, {{Sweep::Fire}}},
        {WaterBit, true, 1.65f, 1.55f, {WaterRows(0, 0)}},
        {FireBit | WaterBit, false, 2.5f, 2.4f, {{Sweep::Fire}, WaterRows(-1, 1)}},
        {VineBit, true, 1.2f, 1.2f, {VineColumns(0, 0)}},
        {FireBit | VineBit, false, 3, 2.2f, {{Sweep::Fire}, VineColumns(-1, 1)}},
        {WaterBit | VineBit, false, 3, 2.8f, {WaterRows(-1, 1), VineColumns(-1, 1)}},
        {FireBit | WaterBit | VineBit, false, 6, 4.5f, {VineBand(3)}},
        {SunBit, true, 0.45f, 0.4f, {{Sweep::Sun}}},
        {FireBit | SunBit, false, 1, -1, {{Sweep::Fire}}},
        {WaterBit | SunBit, false, 3.3f, 3, {{Sweep::Sun}, WaterRows(0, 1)}},
        {FireBit | WaterBit | SunBit, false, 5.5f, 5, {VineBand(3)}},
        {VineBit | SunBit, false, 2.5f, 2.2f, {{Sweep::Sun}, VineColumns(0, 0)}},
        {FireBit | VineBit | SunBit, false, 6, 5.5f, {{Sweep::FireVineSun}}},
        {WaterBit | VineBit | SunBit, false, 6, 5.5f, {{Sweep::WaterVineSun}}},
        {AllElements, false, 4, 7.3f, {VineBand(4)}},
    };
    return table;
}

// Codes match exactly, not bit by bit. Null means no entry: the caller then changes no delay and
// sweeps nothing.
const Combination* Find(int code) {
    for (const Combination& c : Combinations())
        if (c.code == code) return &c;
    return nullptr;
}

// The fire and sun rules' own step, and the block sweeps' start and step per column.
constexpr int kFireStep = 10, kSunStep = 6;
constexpr int kBlockRows = 3;
constexpr int kFvsStart = 70, kFvsStep = 5, kWvsStart = 114, kWvsStep = -4;
}  // namespace

bool ElementSweeps::InProcess(const BubbleBoard& board, const Bubble* b) {
    return SweepCollector::Contains(board._nextProcessList, b);
}

void ElementSweeps::BeginLanding(BubbleBoard& board) { board.m_setOff.clear(); }

bool ElementSweeps::HasSetOff(const BubbleBoard& board, const Bubble* b) {
    return SweepCollector::Contains(board.m_setOff, b);
}

void ElementSweeps::Append(BubbleBoard& board, Bubble* b) {
    if (!InProcess(board, b)) board._nextProcessList.emplace_back(b);
}

// The mark is set even when b is already listed, as it is after b's own sweep has appended it.
void ElementSweeps::Take(BubbleBoard& board, Bubble* b) {
    b->isInSpecialList = true;
    Append(board, b);
}

// A fire and water shot sets 2.5 and 2.4; a fire bubble it catches then adds 0.65 and 0.55, which
// makes 3.15 and 2.95.
void ElementSweeps::ApplyDelays(BubbleBoard& board, float moving, float drop, bool add) {
    board.movingDelay = add ? board.movingDelay + moving : moving;
    if (drop >= 0) BoardHost::DROP_DELAY_TIME = add ? BoardHost::DROP_DELAY_TIME + drop : drop;
}

void ElementSweeps::UpdateProccessListForSpecialBubble(BubbleBoard& board, Bubble* root, BubbleList& /*container*/,
                                                       BubbleList& checkList) {
    if (!root) return;
    // Recorded before the sweeps, and even for a code without an entry, so HasSetOff is already
    // true while root's chain runs.
    board.m_setOff.emplace_back(root);
    if (const Combination* c = Find(root->effectID)) {
        ApplyDelays(board, c->moving, c->drop, c->add);
        for (const Sweep& sweep : c->sweeps) RunSweep(board, root, sweep, checkList);
    }
    // Nested calls write this as well, but the outermost writes last, with the movingDelay the
    // whole chain has left.
    if (BoardHost* host = BoardHost::Current()) host->waitToFinishTime = board.movingDelay;
}

// Turns offsets into cells: for a root at column 5, row 8, VineColumns(-1, 1) asks for columns 4
// to 6 and rows 9 to 14. Nothing is clipped here; SweepCollector leaves out cells beyond the
// board.
void ElementSweeps::RunSweep(BubbleBoard& board, Bubble* root, const Sweep& s, BubbleList& checkList) {
    const int x = root->_positionX, y = root->_positionY;
    switch (s.kind) {
    case Sweep::Fire: FireProcess(board, root, checkList); break;
    case Sweep::Water: WaterProcess(board, root, y + s.fromRow, y + s.toRow); break;
    case Sweep::Vine:
        if (s.allColumns)
            VineBubbleProcess(board, root, 0, BubbleGrid::kColumns - 1, y + s.fromRow, y + s.toRow);
        else
            VineBubbleProcess(board, root, x + s.fromCol, x + s.toCol, y + s.fromRow, y + s.toRow);
        break;
    case Sweep::Sun: SunBubbleProcess(board, root); break;
    case Sweep::FireVineSun: FVSBubbleProcess(board, root); break;
    case Sweep::WaterVineSun: WVSBubbleProcess(board, root); break;
    }
}

// With root at column 3, delay 20 and no rootDelay, a bubble at column 5 caught by fire gains 2 +
// 20 + 10 = 32 and becomes its own base. A root that has a base passes it on, so columns further
// down the chain are counted from that same bubble.
void ElementSweeps::DelayFrom(Bubble* root, Bubble* b, int extra) {
    const int columns = std::abs(b->_positionX - SweepCollector::DelayBase(root)->_positionX);
    b->dieDelayCount += columns + root->dieDelayCount + extra;
    b->rootDelay = root->rootDelay ? root->rootDelay.get() : b;
}

void ElementSweeps::FireProcess(BubbleBoard& board, Bubble* root, BubbleList& checkList) {
    // The second ring leads back to root's own cell, so root must be listed before the loop to be
    // skipped there.
    Append(board, root);
    BubbleList around;
    SweepCollector::GetBubbleAround(board, root, around, checkList, 2);
    for (const Ref<Bubble>& ref : around) {
        Bubble* b = ref.get();
        if (!b || InProcess(board, b)) continue;
        // Only a bubble without a code gets the mark; an element bubble keeps the code its own
        // sweeps are looked up by.
        if (b->effectID == None) b->effectID = SweptByFire;
        if (b != root) {
            // Must come before b is set off: fire, water and sun sweeps started by b build on b's
            // dieDelayCount.
            DelayFrom(root, b, kFireStep);
            if (b->effectID > None) UpdateProccessListForSpecialBubble(board, b, board._connectedList, checkList);
        }
        Take(board, b);
        if (b != root && !SweepCollector::Contains(root->linkedSpecialList, b)) root->linkedSpecialList.emplace_back(b);
    }
}

// Comes on top of the cell distance from AddToContainer: four columns along the row from a plain
// water root with delay 0 gives 4 + 18 = 22. The water and sun case assigns instead, dropping the
// distance, so its bubbles share one delay, root's plus 50.
void ElementSweeps::WaterDelay(const Bubble* root, Bubble* b) {
    switch (root->effectID) {
    case WaterBit: b->dieDelayCount += root->dieDelayCount + 18; break;
    case FireBit | WaterBit: b->dieDelayCount += root->dieDelayCount + 30; break;
    case WaterBit | VineBit: b->dieDelayCount += root->dieDelayCount + 20; break;
    case WaterBit | SunBit: b->dieDelayCount = root->dieDelayCount + 50; break;
    default: break;
    }
}

void ElementSweeps::WaterProcess(BubbleBoard& board, Bubble* root, int fromRow, int toRow) {
    Append(board, root);
    BubbleList rows;
    SweepCollector::GetBubblesOnRows(board, root, rows, fromRow, toRow);
    for (const Ref<Bubble>& ref : rows) {
        Bubble* b = ref.get();
        if (!b || b == root || InProcess(board, b)) continue;
        b->isInSpecialList = true;
        WaterDelay(root, b);
        // A water bubble in the rows would only sweep its own row again.
        if (b->effectID > None && b->effectID != WaterBit) {
            BubbleList fresh;
            UpdateProccessListForSpecialBubble(board, b, fresh, fresh);
        }
        Append(board, b);
    }
}

// A code whose table entry holds a vine sweep needs a case here, or its bubbles wait for the cell
// distance alone. With VineBit, a bubble three rows straight above the root gets 3 + 12 = 15.
int ElementSweeps::VineDelay(int rootCode) {
    switch (rootCode) {
    case VineBit: return 12;
    case FireBit | VineBit: return 32;
    case WaterBit | VineBit: return 40;
    case FireBit | WaterBit | VineBit: return 80;
    case FireBit | WaterBit | SunBit: return 85;
    case VineBit | SunBit: return 30;
    case AllElements: return 60;
    default: return 0;
    }
}

void ElementSweeps::VineBubbleProcess(BubbleBoard& board, Bubble* root, int fromCol, int toCol, int fromRow,
                                      int toRow) {
    // Root leads the list, so it is taken first, and the collector, finding it there, adds no
    // distance to it.
    BubbleList grown = {Ref<Bubble>(root)};
    SweepCollector::GetBubbleByGrowedVine(board, root, grown, fromCol, toCol, fromRow, toRow);
    for (const Ref<Bubble>& ref : grown) {
        Bubble* b = ref.get();
        if (!b || InProcess(board, b)) continue;
        // Metal, spikes, chains and the like stand in the vine's way untouched.
        if (!board.CanRemovable(b) && b->effectID <= None) continue;
        if (b != root) {
            b->dieDelayCount += VineDelay(root->effectID);
            UpdateProccessListForSpecialBubble(board, b, board._connectedList, board._connectedList);
        }
        Take(board, b);
    }
}

void ElementSweeps::SunBubbleProcess(BubbleBoard& board, Bubble* root) {
    Append(board, root);
    // A copy, so that changes to root's links during the nested sweeps cannot upset the loop.
    const BubbleList neighbours = root->linkedBubbles;
    for (const Ref<Bubble>& ref : neighbours) {
        Bubble* b = ref.get();
        if (!b || InProcess(board, b) || !board.CanRemovable(b) || b->effectID > SweepCollector::kTakesUpTo) continue;
        DelayFrom(root, b, kSunStep);
        // Listed before its own sweeps run, so it stands ahead of the bubbles they catch.
        Take(board, b);
        UpdateProccessListForSpecialBubble(board, b, board._connectedList, board._connectedList);
    }
}

// Visits the columns from the shortest delay to the longest, so the list follows the blast.
// Element bubbles caught here are taken without setting off their own sweeps.
void ElementSweeps::BlockSweep(BubbleBoard& board, Bubble* root, bool leftToRight) {
    Take(board, root);
    const int y = root->_positionY;
    for (int step = 0; step < BubbleGrid::kColumns; ++step) {
        const int column = leftToRight ? step : BubbleGrid::kColumns - 1 - step;
        // Column 3 gets 70 + 5 * 3 = 85 running right and 114 - 4 * 3 = 102 running left, where
        // the negative step lets the highest column go first.
        const int delay = leftToRight ? kFvsStart + kFvsStep * column : kWvsStart + kWvsStep * column;
        for (int row = y - kBlockRows; row <= y + kBlockRows; ++row) {
            if (!SweepCollector::RowInside(board, row)) continue;
            Bubble* b = board.BubbleAtCell(column, row);
            if (!b || !board.CanRemovable(b) || InProcess(board, b)) continue;
            b->dieDelayCount += delay;
            Take(board, b);
        }
    }
}

void ElementSweeps::FVSBubbleProcess(BubbleBoard& board, Bubble* root) { BlockSweep(board, root, true); }
void ElementSweeps::WVSBubbleProcess(BubbleBoard& board, Bubble* root) { BlockSweep(board, root, false); }
