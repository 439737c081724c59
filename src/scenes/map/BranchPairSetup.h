#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "scenes/map/SelectLevel.h"

/// The map's lay-out of 300 level buttons, bottom to top, seven to a segment: segment 0 is the
/// fixed block FirstMap, segments 1 to 42 are shown by six reusable blocks (segment k by
/// MapList[(k - 1) mod 6] at anchored height 800 k), re-laid around the camera as it scrolls.
class BranchPairSetup : public Behaviour<BranchPairSetup> {
public:
    static constexpr int MAXLEVEL = 300;
    static constexpr int MAXFULLMAP = 42;
    static constexpr int kBlockCount = 6;
    static constexpr int kButtonsPerSegment = 7;
    /// Anchored height of one segment inside the map canvas.
    static constexpr float kSegmentHeight = 800;
    /// The cloud above the last level: over the top of segment 42, where its hidden seventh
    /// pad would stand, and up past the camera's highest view.
    static constexpr float kCloudTopHeight = 34060;

    ObjectRef FirstMap;
    ObjectRef MapList[kBlockCount];
    ObjectRef CloudTop;
    /// The cloud cover played while the blocks are re-laid (its animator has the cloud states).
    ObjectRef CloudWaitLoading;
    /// [0] the marked level's button picture, [1] every other button's.
    std::string CurrentIcon[2];
    ObjectRef Shine;

    /// The segments laid out, and whether the window has left an end of the map since.
    int minMap = 36;
    int maxMap = 42;
    bool needReload = true;
    /// The highest unlocked level that SetLastPos found (1 at least).
    int highestLevel = 1;

    /// Moves the segment window to stand around `curMap` (see the class); re-lays the blocks
    /// with the cloud cover unless needCheckFadein, which lays them under the scene's fade-in.
    void _StartSetupMap(int curMap, bool needCheckFadein);
    /// Lays out segments minMap to maxMap; FinishedSetup is false while it runs.
    Routine _StartLoad(bool needCheckFadein, bool isUp);
    /// The button of the level (FirstMap for 1 to 7, else its block); with checkPos its block is
    /// first moved to the level's segment height. Sets the button's ID. Null outside 1 to 300.
    SelectLevel* GetButtonObject(int id, bool checkPos);
    SelectLevel* GetButton(int id) { return GetButtonObject(id, false); }
    /// Finds the last visited, the newly unlocked (and the one below it) and the highest
    /// unlocked levels and their positions, and counts the stars of every unlocked level; then
    /// sets up FirstMap's seven buttons.
    void SetLastPos();

    /// Clears the map's set-up flag and the star total before the map is entered again.
    static void ResetAllValue();
    /// Segment of a level (0 for 1 to 7) and the block that shows a segment above 0.
    static int SegmentOf(int level) { return (level - 1) / kButtonsPerSegment; }
    static int BlockOf(int segment) { return (segment - 1) % kBlockCount; }

private:
    GameObject* SegmentObject(int segment) const;
    void PlaceSegment(int segment);
    void LaySegment(int segment);
    static void PlayCloud(GameObject* cover, const char* state);
};
