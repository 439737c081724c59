/*
 * Gathers the changed parts of the screen as at most kMaxBoxes boxes, no two overlapping. Each
 * added box is clipped to the screen and merged with those it overlaps, then pairs are joined
 * until the count fits. Reset comes first, because it sets the screen used for clipping.
 */
#include "platform/render/DamageRegion.h"

#include <limits>

void DamageRegion::Reset(int width, int height) {
    m_screen = {0, 0, width, height};
    m_boxes.clear();
}

void DamageRegion::Add(const PixelBox& box) {
    const PixelBox on = PixelBox::Intersect(box, m_screen);
    if (on.empty()) return;
    m_boxes.push_back(on);
    MergeOverlapping();
    while (static_cast<int>(m_boxes.size()) > kMaxBoxes) MergeCheapestPair();
}

long long DamageRegion::area() const {
    long long total = 0;
    for (const PixelBox& b : m_boxes) total += b.area();
    return total;
}

// Joining two boxes can make the union meet a third, so this runs until no two meet.
void DamageRegion::MergeOverlapping() {
    // A merge erases an element, so both scans stop and start over; each such pass leaves one box
    // fewer, which ends the loop.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < m_boxes.size() && !merged; ++i) {
            for (size_t j = i + 1; j < m_boxes.size() && !merged; ++j) {
                if (!m_boxes[i].Overlaps(m_boxes[j])) continue;
                m_boxes[i] = PixelBox::Union(m_boxes[i], m_boxes[j]);
                m_boxes.erase(m_boxes.begin() + static_cast<long>(j));
                merged = true;
            }
        }
    }
}

void DamageRegion::MergeCheapestPair() {
    size_t bestI = 0, bestJ = 1;
    long long bestGrowth = std::numeric_limits<long long>::max();
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        for (size_t j = i + 1; j < m_boxes.size(); ++j) {
            // Extra pixels the union would cover: 10x10 boxes at x = 0 and x = 20 in one row join
            // to 30x10, so 300 - 200 = 100.
            const long long growth =
                PixelBox::Union(m_boxes[i], m_boxes[j]).area() - m_boxes[i].area() - m_boxes[j].area();
            if (growth < bestGrowth) {
                bestGrowth = growth;
                bestI = i;
                bestJ = j;
            }
        }
    }
    m_boxes[bestI] = PixelBox::Union(m_boxes[bestI], m_boxes[bestJ]);
    m_boxes.erase(m_boxes.begin() + static_cast<long>(bestJ));
    MergeOverlapping();
}
