#pragma once
#include <vector>

#include "platform/render/PixelBox.h"

/// The pixels of the screen to draw again, as a few boxes inside the screen. Boxes that meet are
/// merged, and past a handful the two that grow least when joined are, so drawing them stays cheap.
class DamageRegion {
public:
    static constexpr int kMaxBoxes = 6;

    /// An empty region on a screen of that size.
    void Reset(int width, int height);
    /// Adds the pixels of the box that are on the screen.
    void Add(const PixelBox& box);
    /// The whole screen.
    void AddAll() { Add(m_screen); }
    bool empty() const { return m_boxes.empty(); }
    /// True when one box covers the whole screen.
    bool full() const { return m_boxes.size() == 1 && m_boxes[0] == m_screen; }
    const std::vector<PixelBox>& boxes() const { return m_boxes; }
    long long area() const;

private:
    PixelBox m_screen;
    std::vector<PixelBox> m_boxes;

    void MergeOverlapping();
    void MergeCheapestPair();
};
