#include "board/EndlessBoard.h"

#include "board/BoardGeometry.h"
#include "board/BoardHost.h"
#include "board/EndlessRules.h"
#include "level/BubbleIds.h"
#include "platform/core/GameObject.h"

float EndlessBoard::LoseLine() {
    return BoardGeometry::BotWall + BoardGeometry::BUBBLE_RADIUS + BoardGeometry::kRowPitchCorrection;
}

void EndlessBoard::InitBubbleBoard() {
    MapData rows;
    rows.LoadEndlessMapData();
    rows.mapSizeY = EndlessRules::START_ROWS - 1;
    // Random identifiers never appear here, but a board reads its slots for them all the same.
    rows.randomlist.assign(13, {BubbleId::Blue, BubbleId::Red, BubbleId::Yellow, BubbleId::Green});
    mapData = rows;  // the parity the row widths below are read with
    const std::vector<int> palette = EndlessRules::Palette(0);
    for (int y = rows.mapSizeY; y >= 0; --y) {
        const std::vector<int> colours = EndlessRules::MakeRow(RowCells(y), palette);
        for (int x = 0; x < static_cast<int>(colours.size()); ++x)
            rows.bubbleData.push_back({x, y, colours[static_cast<size_t>(x)], BubbleSubtype::None, -1});
    }
    InitBubbleBoard(rows);
    shotsUntilRow = EndlessRules::ShotsPerRow(0);
    rowsPushed = 0;
    reachedLine = false;
}

float EndlessBoard::RestHeight() const { return BoardGeometry::TopLimit; }

float EndlessBoard::LowestRowRestHeight() const { return RestHeight() + CellLocal(0, lowestBubbleY).y; }

void EndlessBoard::UpdateWinLose() {
    BubbleBoard::UpdateWinLose();
    BoardHost* host = BoardHost::Current();
    if (!host || host->gameEnded) return;
    // Consecutive popping shots make the combo the play shows.
    host->SetComboCount(host->shootScoredCount);
    if (host->shootScoredCount > 1) host->GiveComboReward(false, 0);
    // A cleared board gets its next row at once rather than leaving the player nothing to aim at.
    if (--shotsUntilRow <= 0 || _bubbleList.empty()) {
        PushRow();
        shotsUntilRow = EndlessRules::ShotsPerRow(host->CurrentScore());
    }
    UpdateBoardedBubbles();
    if (!_bubbleList.empty() && LowestRowRestHeight() < LoseLine()) {
        reachedLine = true;
        host->AnnounceDefeated();
    }
}

void EndlessBoard::PushRow() {
    const float pitch = RowPitch();
    ++mapData.mapSizeY;
    _bubblesArray.InsertTopRow();
    lengthY = _bubblesArray.rows();
    // Everything on the board (bubbles still popping too) goes one row down on the board while
    // the board goes one row up: nothing moves on screen until the board settles.
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->localPosition.y -= pitch;
    Vector3 origin = t->position();
    origin.y += pitch;
    t->SetPosition(origin);
    BoardHost* host = BoardHost::Current();
    FillRow(mapData.mapSizeY, host ? host->CurrentScore() : 0);
    ++rowsPushed;
    needUpdateMoving = true;
}

void EndlessBoard::FillRow(int y, int score) {
    const std::vector<int> colours = EndlessRules::MakeRow(RowCells(y), EndlessRules::Palette(score));
    for (int x = 0; x < static_cast<int>(colours.size()); ++x)
        CreateBubbleAt(x, y, colours[static_cast<size_t>(x)], 0, BubbleSubtype::None, -1);
}
