/*
 * Waits until the running game would accept a throw, then charges the loaded bubble and fires it
 * at a fixed cell. Update polls Ready every frame and goes through the GameplayController for the
 * charge, the state and the shot. A non-zero firedFrame ends the polling, so one component throws
 * once.
 */
#include "scenes/gallery/EffectStage.h"

#include "board/BubbleKinds.h"
#include "board/IBubbleBoard.h"
#include "gameplay/GameplayController.h"
#include "level/BubbleIds.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"

// The instance is checked before its fields and the loaded bubble before its motion, because
// either can be null while the scene starts up.
bool EffectStage::Ready() const {
    const GameplayController* c = GameplayController::Instance;
    if (!c || !c->gameStarted || c->gameEnded || c->IsPaused() || c->State() != GameplayController::NORMAL) return false;
    const Bubble* loaded = c->supply.Loaded().get();
    return loaded && !loaded->isMoving && !c->isShooting && !c->input.Throwing() && c->input.ShootDelay() <= 0 &&
           c->touchableArea && c->touchableArea->enabled();
}

void EffectStage::Update() {
    if (firedFrame != 0 || !Ready()) return;
    GameplayController* c = GameplayController::Instance;
    // Loaded as the lanterns load it: one element at a time, the fourth one making the eagles.
    for (int id : {BubbleId::Fire, BubbleId::Water, BubbleId::Vine, BubbleId::Sun})
        if ((code & BubbleKinds::ElementBit(id)) != 0) c->UpdateLoadedBubble(id);
    c->SetState(GameplayController::USINGLANTERN);
    IBubbleBoard* board = c->_bubbleBoard.get();
    if (!board) return;
    c->input.ShootBubble(board->transform()->TransformPoint(board->IndexToPosition(kTargetX, kTargetY)));
    firedFrame = Time::frameCount();
    Log::Info("effects gallery: code " + std::to_string(code) + " thrown at frame " + std::to_string(firedFrame));
}
