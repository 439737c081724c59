#pragma once
#include <optional>
#include <vector>

/// An axis-aligned rectangle of pixels in an atlas page.
struct PackRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

/// One page's free space, kept as the maximal free rectangles; places rectangles by best short side
/// fit and never rotates them (the renderer draws sprites upright only).
class MaxRectsBin {
public:
    /// An empty bin of the given size.
    MaxRectsBin(int width, int height);

    /// Places a w x h rectangle where it leaves the smallest leftover on its shorter side; empty when
    /// nothing is free that is large enough. Ties go to the topmost, then leftmost spot.
    std::optional<PackRect> Insert(int w, int h);

private:
    std::vector<PackRect> m_free;

    void SplitFreeAround(const PackRect& used);
    void PruneContained(std::vector<PackRect> kept, const std::vector<PackRect>& pieces);
};
