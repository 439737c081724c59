/*
 * Sorts a still board's bubbles into square buckets one reach wide, so a proximity question looks
 * at nine buckets instead of the whole list. AnyWithin sees only the positions Build stored, so
 * Build must run again once the board changes.
 */
#include "bot/NearBubbles.h"

#include <cmath>

#include "board/BoardAttacher.h"
#include "board/Bubble.h"
#include "board/BubbleBoard.h"

// Floor, not a plain cast, keeps buckets equally wide below zero: with a reach of 2, -0.5 goes to
// bucket -1, not 0.
int NearBubbles::Bucket(float v) const { return static_cast<int>(std::floor(v / m_reach)); }

int64_t NearBubbles::Key(int bx, int by) const {
    // The uint32_t step stops a negative by from sign-extending over the bx half.
    return (static_cast<int64_t>(bx) << 32) ^ static_cast<int64_t>(static_cast<uint32_t>(by));
}

void NearBubbles::Build(BubbleBoard& board, float reach) {
    m_reach = reach > 0 ? reach : 1;
    for (auto& [key, bucket] : m_buckets) bucket.clear();  // kept for the next board: no allocations
    Transform* boardTransform = board.transform();
    const Affine2D toWorld = boardTransform->localToWorld();
    for (const Ref<Bubble>& ref : board._bubbleList) {
        const Bubble* b = ref.get();
        if (!b) continue;
        const Vector3 p = BoardAttacher::MeetingPosition(*b, boardTransform, toWorld);
        m_buckets[Key(Bucket(p.x), Bucket(p.y))].push_back(p);
    }
}

bool NearBubbles::AnyWithin(Vector3 p) const {
    // Closer than one bucket along both axes: in the bucket of p or one of its eight neighbours.
    const int bx = Bucket(p.x), by = Bucket(p.y);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const auto it = m_buckets.find(Key(bx + dx, by + dy));
            if (it == m_buckets.end()) continue;
            for (const Vector3& q : it->second)
                if (std::fabs(q.x - p.x) < m_reach && std::fabs(q.y - p.y) < m_reach) return true;
        }
    return false;
}
