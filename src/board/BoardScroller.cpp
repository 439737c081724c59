/*
 * Moves the whole board vertically and keeps the lowest bubble's position recorded on the board
 * and the host. UpdateMoving either fits the board to RestHeight or makes a shift by d, waits
 * where needed, lets Step do the frames, then measures again and calls Finish to end the shot. A
 * shift outwards sets needMovingBack, and the trip back clears it.
 */
#include "board/BoardScroller.h"

#include <cmath>

#include "board/BoardHost.h"
#include "board/Bubble.h"
#include "board/BubbleBoard.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {
void SetHeight(BubbleBoard& board, float y) {
    Vector3 p = board.transform()->position();
    p.y = y;
    board.transform()->SetPosition(p);
}
}  // namespace

void BoardScroller::UpdateBoardedBubbles(BubbleBoard& board) {
    // The board's own height stands in when the grid is empty; in that case lowestBubbleY and the
    // host's values keep their old contents.
    board.lowestBubblePos = board.transform()->position().y;
    const BubbleGrid& grid = board._bubblesArray;
    for (int row = grid.rows() - 1; row >= 0; --row)
        for (int column = 0; column < grid.columns(); ++column) {
            Bubble* b = grid.At(row, column);
            if (!b) continue;
            Record(board, b->transform()->position().y, b->_positionY);
            return;
        }
}

void BoardScroller::NoteLowerBubble(BubbleBoard& board, float height, int gridY) {
    // A smaller grid_y is lower on the screen, so a bubble in the same row changes nothing.
    if (gridY < board.lowestBubbleY) Record(board, height, gridY);
}

void BoardScroller::Record(BubbleBoard& board, float height, int gridY) {
    board.lowestBubblePos = height;
    board.lowestBubbleY = gridY;
    if (BoardHost* host = BoardHost::Current()) {
        host->LowestBubblePos = height;
        host->LowestBubblePosY = gridY;
    }
}

Routine BoardScroller::Step(BubbleBoard* board, float destination) {
    float range = board->transform()->position().y - destination;
    // Stops once the rest is no more than one step, so the last assignment lands exactly without
    // overshooting. With a speed of 0.2 and 0.5 to go, 0.3 and then 0.1 remain, and the board is
    // set to the destination.
    while (std::fabs(range) > board->movingspeed) {
        const float y = board->transform()->position().y;
        SetHeight(*board, range > 0 ? y - board->movingspeed : y + board->movingspeed);
        range = board->transform()->position().y - destination;
        co_await NextFrame();
    }
    SetHeight(*board, destination);
}

void BoardScroller::Finish(BubbleBoard& board) {
    board.isMoving = false;
    if (BoardHost* host = BoardHost::Current()) host->isShooting = false;
}

Routine BoardScroller::UpdateMoving(BubbleBoard* board, float d) {
    board->isMoving = true;
    const float origin = board->transform()->position().y;
    if (d != 0) {
        const float destination = origin - d;
        // Read once, before the waits, so that one trip keeps one direction to its end.
        const bool returning = board->isMovingBack;
        if (returning) {
            // Adds the estimated travel time: a shift of 2 at speed 0.1 takes 20 frames, which at
            // 0.02 seconds each gives 0.4, plus 0.3.
            BoardHost::DROP_DELAY_TIME += std::fabs(d) / board->movingspeed * Time::deltaTime() + 0.3f;
            co_await Wait(board->movingDelay + 0.3f);
        } else {
            // Held for the outward trip only and released once Step has finished.
            BoardHost::WAIT_TO_KILL = true;
        }
        co_await Step(board, destination);
        if (!returning) BoardHost::WAIT_TO_KILL = false;
        board->needMovingBack = !returning;
        if (returning) {
            board->movingDelay = 0;
            board->distance = 0;
        }
        BubbleBoard::needUpdateMoving = true;
        board->isMovingBack = false;
        UpdateBoardedBubbles(*board);
        Finish(*board);
        co_return;
    }
    const float destination = board->RestHeight();
    if (origin - destination == 0) {
        Finish(*board);
        co_return;
    }
    // Lets pops and drops play out before the board moves; both times are then zeroed so the next
    // fit does not wait for them again.
    if (board->needDelay) {
        board->movingDelay += board->drop_time;
        co_await Wait(board->movingDelay);
    }
    board->drop_time = 0;
    board->movingDelay = 0;
    co_await Step(board, destination);
    UpdateBoardedBubbles(*board);
    Finish(*board);
}
