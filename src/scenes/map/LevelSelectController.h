#pragma once
#include <bitset>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "scenes/map/SelectLevel.h"

class BranchPairSetup;
class Button;
class CartController;
class Text;
class Image;

/// The level-select map: the camera drag with inertia, the play dialog, the squirrel marker and
/// the star total. Its statics carry the map's state across scene loads for the whole run (the
/// game scene queues a dialog or reports an unlock here before the map is loaded).
class LevelSelectController : public Behaviour<LevelSelectController> {
public:
    static inline LevelSelectController* instance = nullptr;
    /// The highest level of the map.
    static constexpr int MAX_LEVEL = 300;

    // Kept across scene loads.
    static inline bool FinishedSetup = false;
    static inline int StarCounter = 0;
    static inline bool needUpdateStarCounterDisplay = false;
    static inline int QueuedLevel = 0;
    static inline int QueuedStar = 0;
    static inline bool needShowPlayDialog = false;
    static inline int NewUnlockedLevel = -1;
    static inline bool needUpdateMoveSquirrelIcon = false;
    static inline int newButtonID = -1;
    static inline Vector3 newButtonPos;
    static inline Vector3 LastButtonPos;
    static inline int LastVisit = -1;
    static inline Vector3 LastVisitLoc;
    static inline Ref<SelectLevel> HighestButton;
    static inline int CurrentID = -1;
    static inline bool needPlayFadeIn = false;
    static inline int Count = 0;
    static inline bool AutoShowFreeCoinDone = false;
    static inline bool NeedUpdateTouchInput = true;
    static inline std::bitset<MAX_LEVEL + 1> countedLevels;

    /// Queues the play dialog of the level (capped at the last level) with its best stars; it
    /// opens once the map is set up and the squirrel stands still.
    static void ShowPlayDialog(int level);
    /// Adds to the star total and marks its text for refresh.
    static void AddStar(int s);
    /// Adds a level's stars to the total the first time the level is counted since the last
    /// ResetAllValue, so re-laying the blocks while scrolling never counts a level twice.
    static void CountLevelStars(int level, int stars);
    /// Forgets which levels the total has counted (with the total itself).
    static void ForgetCountedStars();
    /// Puts every static back to its value at program start (a new run, a test).
    static void ResetStatics();
    /// Installs the play's hook that reports a new unlock to the map's statics.
    static void InstallPlayServices();
};
