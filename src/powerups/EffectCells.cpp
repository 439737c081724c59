/*
 * Builds the cell lists of the blasts as plain data, with no check against the board's edges, so a
 * cell near a side may lie outside it. The half shift of the middle row, 0 or 1, is added only in
 * rows an odd distance away; rows two away line up with the middle again.
 */
#include "powerups/EffectCells.h"

std::vector<EffectCell> EffectCells::Ring1(int x, int y) {
    const int s = Parity(y);
    return {{x - 1, y, 90},      {x - 1 + s, y + 1, 0}, {x + s, y + 1, 0},
            {x + 1, y, -90},     {x + s, y - 1, 180},   {x - 1 + s, y - 1, 180}};
}

std::vector<EffectCell> EffectCells::Ring2(int x, int y) {
    const int s = Parity(y);
    return {{x - 2, y, 90},       {x - 2 + s, y + 1, 40}, {x - 1, y + 2, 20},      {x, y + 2, 0},
            {x + 1, y + 2, -20},  {x + 1 + s, y + 1, -40}, {x + 2, y, -90},       {x + 1 + s, y - 1, 230},
            {x + 1, y - 2, 210},  {x, y - 2, 180},         {x - 1, y - 2, 150},   {x - 2 + s, y - 1, 130}};
}

std::vector<EffectCell> EffectCells::SunRing1(int x, int y) {
    const int s = Parity(y);
    return {{x, y, 0},         {x - 1, y, 0},     {x - 1 + s, y + 1, 0}, {x + s, y + 1, 0},
            {x + 1, y, 0},     {x + s, y - 1, 0}, {x - 1 + s, y - 1, 0}};
}

std::vector<EffectCell> EffectCells::BandWave(int x, int y, int i) {
    const int s = Parity(y);
    // For x 5, y 4 and i 3 the shift is 0: row 4 gets columns 2 and 8, row 5 gets 2 and 7, row 6
    // gets 3 and 7, row 7 gets 3 and 6 plus the closing 4 and 5.
    std::vector<EffectCell> cells = {{x - i, y}, {x + i, y}};
    for (const int dy : {1, -1}) {
        cells.push_back({x + s - i, y + dy});
        cells.push_back({x + i - 1 + s, y + dy});
        cells.push_back({x - i + 1, y + 2 * dy});
        cells.push_back({x + i - 1, y + 2 * dy});
        cells.push_back({x + s - i + 1, y + 3 * dy});
        cells.push_back({x + i + s - 2, y + 3 * dy});
        if (i == 3) {
            // The first wave also closes the band's top and bottom rows over the middle.
            cells.push_back({x - 1 + s, y + 3 * dy});
            cells.push_back({x + s, y + 3 * dy});
        }
    }
    return cells;
}
