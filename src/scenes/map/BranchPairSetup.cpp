#include "scenes/map/BranchPairSetup.h"

#include "scenes/map/LevelSelectController.h"

void BranchPairSetup::ResetAllValue() {
    LevelSelectController::FinishedSetup = false;
    LevelSelectController::ForgetCountedStars();
    LevelSelectController::needUpdateStarCounterDisplay = true;
}
