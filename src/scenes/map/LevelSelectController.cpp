#include "scenes/map/LevelSelectController.h"

#include <algorithm>

#include "board/SoundCues.h"
#include "gameplay/LevelProgress.h"
#include "gameplay/PlayServices.h"
#include "gameplay/ProgressStore.h"

void LevelSelectController::ShowPlayDialog(int level) {
    SoundCues::Play(SoundCue::PopupApprear);
    needShowPlayDialog = true;
    QueuedLevel = std::min(level, MAX_LEVEL);
    QueuedStar = ProgressStore::Shared().GetInt(LevelProgress::StarKey(QueuedLevel), 0);
}

void LevelSelectController::AddStar(int s) {
    StarCounter += s;
    needUpdateStarCounterDisplay = true;
}

void LevelSelectController::CountLevelStars(int level, int stars) {
    if (level < 1 || level > MAX_LEVEL || countedLevels[level]) return;
    countedLevels[level] = true;
    AddStar(stars);
}

void LevelSelectController::ForgetCountedStars() {
    countedLevels.reset();
    StarCounter = 0;
}

void LevelSelectController::ResetStatics() {
    FinishedSetup = false;
    ForgetCountedStars();
    needUpdateStarCounterDisplay = false;
    QueuedLevel = QueuedStar = 0;
    needShowPlayDialog = false;
    NewUnlockedLevel = -1;
    needUpdateMoveSquirrelIcon = false;
    newButtonID = -1;
    newButtonPos = LastButtonPos = LastVisitLoc = {};
    LastVisit = -1;
    HighestButton = nullptr;
    CurrentID = -1;
    needPlayFadeIn = false;
    Count = 0;
    AutoShowFreeCoinDone = false;
    NeedUpdateTouchInput = true;
}

void LevelSelectController::InstallPlayServices() {
    PlayServices::SetNewUnlockedLevel = [](int level, bool moveSquirrelIcon) {
        NewUnlockedLevel = level;
        needUpdateMoveSquirrelIcon = moveSquirrelIcon;
    };
}
