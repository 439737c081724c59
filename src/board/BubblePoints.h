#pragma once

/// The points one leaving bubble gives.
struct BubblePoints {
    /// dropped: 40·d + (510 with a kit, else 20); popped: 70 (570 with a kit) from the eighth
    /// scoring shot in a row, else 10·s - 10 + (510 with a kit, else 10).
    static int Points(bool dropped, bool carriesKit, int shootScoredCount, int shootDropedCount) {
        if (dropped) return 40 * shootDropedCount + (carriesKit ? 510 : 20);
        if (shootScoredCount > 7) return carriesKit ? 570 : 70;
        return 10 * shootScoredCount - 10 + (carriesKit ? 510 : 10);
    }
};
