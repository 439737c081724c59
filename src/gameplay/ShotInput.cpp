#include "gameplay/ShotInput.h"

#include "board/IBubbleBoard.h"
#include "gameplay/AimMath.h"
#include "gameplay/ArrowController.h"
#include "gameplay/GameplayController.h"
#include "gameplay/IBoosterManager.h"
#include "gameplay/IBottle.h"
#include "gameplay/ITutorialController.h"
#include "gameplay/ShotFlight.h"
#include "level/GlobalData.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"

Vector3 ShotInput::ToWorld(Vector3 screen) {
    const Camera* cam = Camera::main();
    return cam ? cam->ScreenToWorldPoint(screen) : screen;
}

bool ShotInput::Inside(const Collider2D* area, Vector3 point) {
    return area && area->OverlapPoint(point.xy());
}

void ShotInput::UpdateTouchInput() {
    if (c.booster && c.booster->IsCoinStoreActive()) return;
    if (Input::GetMouseButtonDown(0)) {
        const Vector3 p = ToWorld(Input::mousePosition());
        TouchBegan(p);
        c.MouseLastPosition = p;
        return;
    }
    if (Input::GetMouseButton(0)) {
        const Vector3 p = ToWorld(Input::mousePosition());
        if (!(p == c.MouseLastPosition)) {
            TouchMoved(p);
            c.MouseLastPosition = p;
        }
        return;
    }
    if (Input::GetMouseButtonUp(0)) {
        TouchEnded(ToWorld(Input::mousePosition()));
        return;
    }
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        if (t.phase == TouchPhase::Stationary) continue;
        const Vector3 p = ToWorld(t.position);
        if (t.phase == TouchPhase::Began) TouchBegan(p);
        else if (t.phase == TouchPhase::Moved) TouchMoved(p);
        else if (t.phase == TouchPhase::Ended) TouchEnded(p);
        return;
    }
}

void ShotInput::Aim(Vector3 point, bool redraw) {
    const float angle = AimMath::AngleBetween(c.LoadedSlotPosition().xy(), point.xy());
    c.stateIdx = AimMath::GetStateIndex(angle);
    SetAnimation(c.BigCatState, c.stateIdx);
    if (ArrowController* arrow = c._shootArrow.get()) {
        arrow->SetAngle(angle);
        if (redraw) arrow->UpdateArrow(false);
    }
    if (c._shootArrow1 && c._shootArrow2) {
        c._shootArrow1->SetAngle(AimMath::GetArrow1Angle(angle));
        c._shootArrow2->SetAngle(AimMath::GetArrow2Angle(angle));
        if (redraw) {
            c._shootArrow1->UpdateArrow(false);
            c._shootArrow2->UpdateArrow(false);
        }
    }
}

void ShotInput::TouchBegan(Vector3 point) {
    if (c.isShooting) return;
    ITutorialController* tut = c.tutorial.get();
    if (tut && tut->isWaitingClick) {
        tut->isWaitingClick = false;
        return;
    }
    if (!Inside(c.touchableArea.get(), point) || c.bubbleSwapping) {
        if (Inside(c.swapBubbleArea.get(), point) && !c.bubbleSwapping && c._waitingBubble && c._loadedBubble) {
            c.bubbleSwapping = true;
            c.StartRoutine(c.supply.SwappingBubble(), "SwappingBubble");
        }
        return;
    }
    if (tut && (tut->isWaitingSwap || tut->FillLantern >= 1 || tut->isWaitingCoin)) return;
    c.SHOOT_COUNT += 1;
    if (c._shootArrow) c._shootArrow->gameObject()->SetActive(true);
    c._usingArrow = true;
    c._displayingArrow = true;
    Aim(point, true);
    c.needUpdateArrowPosition = true;
    TouchMoved(point);
}

void ShotInput::TouchMoved(Vector3 point) {
    if (!c._usingArrow) return;
    c._displayingArrow = true;
    Aim(point, false);
    if (!Inside(c.touchableArea.get(), point)) {
        c._displayingArrow = false;
    } else if (c._loadedBubble && !c._loadedBubble->isMoving) {
        c.needUpdateArrowPosition = true;
    }
}

void ShotInput::ResetArrowUp() {
    if (ArrowController* arrow = c._shootArrow.get()) {
        arrow->SetAngle(90);
        arrow->UpdateArrow(c._arrowUpgraded);
    }
}

void ShotInput::TouchEnded(Vector3 point) {
    c._displayingArrow = false;
    if (!c._loadedBubble || c._loadedBubble->isMoving || !c._usingArrow || c.isShooting) return;
    const bool storeBlocks = c.booster && c.booster->IsCoinStoreActiveAndEnabled();
    if (!Inside(c.touchableArea.get(), point) || c.bubbleSwapping || storeBlocks) {
        ResetArrowUp();
    } else {
        c.isThrowing = true;
        if (c.BigCatState == 1) SetAnimation(3, c.stateIdx);
        else if (c.BigCatState == 0) SetAnimation(2, c.stateIdx);
        c.StartRoutine(WaitThrow(point), "WaitThrow");
    }
    c._usingArrow = false;
}

Routine ShotInput::WaitThrow(Vector3 point) {
    co_await Wait(0.2f);
    GameplayController::PlaySound("throw");
    ShootBubble(point);
    ResetArrowUp();
    co_await Wait(0.3f);
    c.isThrowing = false;
    SetAnimation(c.BigCatState, c.stateIdx);
    if (c.SHOOT_COUNT == 1) {
        co_await Wait(0.6f);
        if (ITutorialController* tut = c.tutorial.get()) {
            tut->ShowTutorial(GlobalData::GetCurrentLevel(), TutorialAppear::laternFill);
            tut->ShowTutorial(GlobalData::GetCurrentLevel(), TutorialAppear::afterFirstThrow);
        }
    }
}

void ShotInput::ShootBubble(Vector3 point) {
    Bubble* loaded = c._loadedBubble.get();
    IBubbleBoard* board = c.board();
    if ((loaded && loaded->isMoving) || c.shootDelay > 0 || (board && board->IsMoving())) return;
    // Without a loaded bubble there is nothing to throw (the release tests for one first).
    if (!loaded) return;
    if (c.touchableArea) c.touchableArea->SetEnabled(false);
    c.isShooting = true;
    c.minusAmount = 0;
    IBottle::EffectID = 0;
    if (c.isSuperAim && c.booster) c.StartRoutine(c.ToogleBlurBubbles(true, 0), "ToogleBlurBubbles");
    const float angle = AimMath::AngleBetween(c.LoadedSlotPosition().xy(), point.xy());
    if (c._shootArrow) c._shootArrow->SetAngle(angle);
    loaded->velocity = c.GetVelocity(angle);
    loaded->isMoving = true;
    if (!loaded->gameObject()->GetComponent<CircleCollider2D>() && !(ArrowController::punchPosition == Vector3{})) {
        auto* collider = loaded->gameObject()->AddComponent<CircleCollider2D>();
        collider->SetOffset(ShotFlight::DEFLECT_OFFSET);
        collider->SetRadius(ShotFlight::DEFLECT_RADIUS);
    }
    c._flyingBubbles.emplace_back(loaded);
    if (c._shootArrow1 && c._shootArrow2) FireBranchShots(angle);
    c._loadedBubble = nullptr;
    c.needUpdateRemainBubble = true;
    c.shootDelay = GameplayController::SHOOT_DELAY_TIME;
    c.DestroyBranchArrow();
    c.NeedUpdateFlyingBubbles = true;
    c.SetState(GameplayController::PLAYING);
    c.StartRoutine(c.executor.UpdateSmokeBubble(), "UpdateSmokeBubble");
    c.StartRoutine(c.executor.UpdateCannonBubble(), "UpdateCannonBubble");
}

void ShotInput::FireBranchShots(float angle) {
    Bubble* loaded = c._loadedBubble.get();
    const float angles[] = {AimMath::GetArrow1Angle(angle), AimMath::GetArrow2Angle(angle)};
    ArrowController* arrows[] = {c._shootArrow1.get(), c._shootArrow2.get()};
    for (int i = 0; i < 2; ++i) {
        if (arrows[i]) arrows[i]->SetAngle(angles[i]);
        GameObject* copy = GameObject::Instantiate(loaded->gameObject(), loaded->transform()->position(),
                                                   loaded->transform()->parent());
        Bubble* shot = copy->GetComponent<Bubble>();
        if (!shot) continue;
        shot->SetMotionDelegate([this](Vector3 p, Bubble* b) { return c.onBubbleMove(p, b); });
        shot->velocity = c.GetVelocity(angles[i]);
        shot->isMoving = true;
        c._flyingBubbles.emplace_back(shot);
    }
}

void ShotInput::SetAnimation(int state, int stateIdx) {
    if (state == c.curState && stateIdx == c.curIdx) return;
    c.curState = state;
    c.curIdx = stateIdx;
    const AimMath::ThrowerAnimation a = AimMath::AnimationFor(state, stateIdx);
    if (SkeletonAnimation* ske = c.skeAnim.get()) ske->SetAnimation(a.name, a.loop);
}
