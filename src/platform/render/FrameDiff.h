#pragma once
#include "platform/render/DamageRegion.h"
#include "platform/render/DrawList.h"

/// Where two frames' pictures can differ. An item drawn alike in both, in the same order among
/// the others drawn alike, draws the same pixels; every other item's box, of either frame, is
/// damage. So outside the damage each pixel is covered by the same items in the same order, and
/// keeps its colour.
class FrameDiff {
public:
    /// Adds the boxes of the items of `after` that differ from `before` (and of those of
    /// `before` that are gone) to the region.
    static void Between(const DrawList& before, const DrawList& after, DamageRegion& damage);
};
