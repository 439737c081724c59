#pragma once
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

class Bubble;
class Collider2D;
class BubbleBoard;

/// Catching flying shots: the meeting test, the snap into a free cell with the back-walk along
/// the flight (wall bounces included), linking, the reactions of special neighbours, and the
/// bumpers that turn a shot instead of taking it.
class BoardAttacher {
public:
    static void UpdateFlyingBubble(BubbleBoard& board);
    static Bubble* MeetAnyBubble(BubbleBoard& board, Vector3 pos, bool transparentCheck, Bubble* root);
    /// Where the meeting test sees a bubble: for one on the board, the board's placement
    /// (boardToWorld, taken once for all bubbles) applied to its local position.
    static Vector3 MeetingPosition(const Bubble& b, const Transform* board, const Affine2D& boardToWorld);
    static void AddFlyingBubble(BubbleBoard& board, Bubble* root, Bubble* metBubble);
    static void AddFlyingBubbleAt(BubbleBoard& board, Bubble* root, int x, int y);
    static void AppendFlyingBubble(BubbleBoard& board, Bubble* root, int x, int y, int indY);
    static void CalculateVelocity(BubbleBoard& board, Bubble* root, Bubble* b);
    static void MoveTouchedBubble(BubbleBoard& board, Bubble* root, Bubble* touched);

    /// The cell under a local position on the board, the top row's for a position above it.
    static void CellUnder(const BubbleBoard& board, Vector3 local, int& x, int& y);
    /// Steps back along the flight until a free cell is under the shot; returns that cell.
    static void BackWalk(BubbleBoard& board, Bubble* root, int& x, int& y, int& indY);

private:
    static void TakeOutOfFlight(BubbleBoard& board, Bubble* root);
    static void ReactToNeighbours(BubbleBoard& board, Bubble* root);
    static bool NearestFreeCell(BubbleBoard& board, int& x, int& y);
    /// True when a collider other than the shot's and the met bumper's is near the point.
    static bool OtherColliderNear(Vector2 point, const Bubble* root, const Bubble* bumper);
    static bool BelongsTo(const Collider2D* collider, const Bubble* b);
    static Routine Nudge(Bubble* n, Vector2 delta);
};
