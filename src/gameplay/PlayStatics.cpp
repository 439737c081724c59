/*
 * Puts the shared state of the level, board and gameplay layers back in one call, so that nothing
 * from one play reaches the next. A new static in these layers needs its own line here.
 */
#include "gameplay/PlayStatics.h"

#include "board/BoardEffects.h"
#include "board/BoardGeometry.h"
#include "board/BoardHost.h"
#include "board/BubbleBoard.h"
#include "board/catalogue/BubblePrefabManager.h"
#include "board/catalogue/SpriteManager.h"
#include "gameplay/ArrowController.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayController.h"
#include "gameplay/IBottle.h"
#include "gameplay/KitRestSlots.h"
#include "gameplay/PlayServices.h"
#include "gameplay/ProgressStore.h"
#include "level/GlobalData.h"

void PlayStatics::Reset() {
    ProgressStore::ResetShared();
    GlobalData::Reset();
    PlayServices::Reset();
    BoardHost::ResetStatics();
    BoardGeometry::Reset();
    BoardEffects::SetCurrent(nullptr);
    BubbleBoard::needUpdateMoving = false;
    BubbleBoard::isMeetAnyBubble = false;
    BubblePrefabManager::_instance = nullptr;
    SpriteManager::_instance = nullptr;
    GameplayController::Instance = nullptr;
    GameplayController::scaleRate = 1;
    GameplayController::WinStreak = 0;
    // Kid and LanternKind test this pointer for null before they read the manager, so it must not
    // keep pointing to one from a finished play.
    GameManager::currentInstance = nullptr;
    ArrowController::punchPosition = {};
    ArrowController::anglee = 0;
    IBottle::EffectID = 0;
    // Otherwise the next play's kits would rest in slots laid out for the previous scene's screen.
    KitRestSlots::Reset();
}
