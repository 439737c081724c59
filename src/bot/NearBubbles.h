#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Vector3.h"

class BubbleBoard;

/// Where the bubbles of a board that does not move stand, bucketed by the meeting distance, so
/// a predicted flight asks the board's meeting test only where a bubble is close enough to be
/// met: everywhere else that test would find nothing (and change nothing).
class NearBubbles {
public:
    /// Takes the positions of every bubble on the board, measured as the meeting test does.
    void Build(BubbleBoard& board, float reach);
    /// Whether some bubble is less than `reach` away from p along both axes.
    bool AnyWithin(Vector3 p) const;

private:
    float m_reach = 1;
    std::unordered_map<int64_t, std::vector<Vector3>> m_buckets;

    int64_t Key(int bx, int by) const;
    int Bucket(float v) const;
};
