#pragma once

/// A puzzle level as the tutorial list names it: the world of ten levels and the stage in it.
struct TutorialWorld {
    static constexpr int kStagesPerWorld = 10;
    int world = 0;
    int stage = 0;

    /// Level 1 is world 1 stage 1, level 10 world 1 stage 10, level 11 world 2 stage 1.
    static TutorialWorld Of(int level) {
        return {(level + kStagesPerWorld - 1) / kStagesPerWorld, (level - 1) % kStagesPerWorld + 1};
    }
};
