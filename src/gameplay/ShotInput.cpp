/*
 * Turns mouse and touch input into aiming, swapping and throwing. A press in the touchable area
 * starts an aim, moves turn the arrows and the thrower, and a release there starts the WaitThrow
 * routine, which fires the loaded bubble after a short delay. ShootBubble puts the shots into the
 * host's flying list and raises a flight request that TakeFlightRequest hands out once.
 * m_usingArrow marks a running aim and m_displayingArrow whether its arrow shows; the host's
 * isShooting blocks new presses and releases during a shot.
 */
#include "gameplay/ShotInput.h"

#include "board/BoardHost.h"
#include "board/SoundCues.h"
#include "level/BubbleIds.h"
#include "board/IBubbleBoard.h"
#include "gameplay/AimMath.h"
#include "gameplay/ArrowController.h"
#include "gameplay/BubbleExecutor.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GameplaySceneRefs.h"
#include "gameplay/IBoosterManager.h"
#include "gameplay/IBottle.h"
#include "gameplay/IPlayControl.h"
#include "gameplay/ITutorialController.h"
#include "gameplay/ShotFlight.h"
#include "gameplay/SupplyQueue.h"
#include "gameplay/ThrowerMood.h"
#include "level/GlobalData.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"

Vector3 ShotInput::ToWorld(Vector3 screen) {
    const Camera* cam = Camera::main();
    // Without a main camera the screen point is used unchanged.
    return cam ? cam->ScreenToWorldPoint(screen) : screen;
}

bool ShotInput::Inside(const Collider2D* area, Vector3 point) {
    return area && area->OverlapPoint(point.xy());
}

void ShotInput::UpdateTouchInput() {
    if (m_scene.booster && m_scene.booster->IsCoinStoreActive()) return;
    // The mouse comes before the touches and each branch returns, so at most one pointer event is
    // handled per call.
    if (Input::GetMouseButtonDown(0)) {
        const Vector3 p = ToWorld(Input::mousePosition());
        TouchBegan(p);
        // Remembered so that a button held still does not aim again on each call.
        m_lastPointer = p;
        return;
    }
    if (Input::GetMouseButton(0)) {
        const Vector3 p = ToWorld(Input::mousePosition());
        if (!(p == m_lastPointer)) {
            TouchMoved(p);
            m_lastPointer = p;
        }
        return;
    }
    if (Input::GetMouseButtonUp(0)) {
        TouchEnded(ToWorld(Input::mousePosition()));
        return;
    }
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        // Resting fingers are passed over; the first touch in any other phase is the one handled,
        // and later ones are ignored for this call.
        if (t.phase == TouchPhase::Stationary) continue;
        const Vector3 p = ToWorld(t.position);
        if (t.phase == TouchPhase::Began) TouchBegan(p);
        else if (t.phase == TouchPhase::Moved) TouchMoved(p);
        else if (t.phase == TouchPhase::Ended) TouchEnded(p);
        return;
    }
}

void ShotInput::Aim(Vector3 point, bool redraw) {
    // The angle runs from the loaded slot to the pointer, and the thrower's pose, the main arrow
    // and both branch arrows all follow from it. With redraw false only the angles change, and the
    // drawing is left to UpdateArrow.
    const float angle = AimMath::AngleBetween(m_play.LoadedSlotPosition().xy(), point.xy());
    m_stateIdx = AimMath::GetStateIndex(angle);
    SetAnimation(m_mood, m_stateIdx);
    if (ArrowController* arrow = m_scene._shootArrow.get()) {
        arrow->SetAngle(angle);
        if (redraw) arrow->UpdateArrow(false);
    }
    if (m_branch1 && m_branch2) {
        m_branch1->SetAngle(AimMath::GetArrow1Angle(angle));
        m_branch2->SetAngle(AimMath::GetArrow2Angle(angle));
        if (redraw) {
            m_branch1->UpdateArrow(false);
            m_branch2->UpdateArrow(false);
        }
    }
}

void ShotInput::TouchBegan(Vector3 point) {
    if (m_host.isShooting) return;
    ITutorialController* tut = m_scene.tutorial.get();
    // The tap a tutorial waits for is used up here and does not start an aim.
    if (tut && tut->isWaitingClick) {
        tut->isWaitingClick = false;
        return;
    }
    if (!Inside(m_scene.touchableArea.get(), point) || m_supply.Swapping()) {
        // A swap needs both bubbles and no swap under way. The flag is set before the routine
        // starts, so a second tap cannot start another.
        if (Inside(m_scene.swapBubbleArea.get(), point) && !m_supply.Swapping() && m_supply.Waiting() && m_supply.Loaded()) {
            m_supply.SetSwapping(true);
            m_play.RunRoutine(m_supply.SwappingBubble(), "SwappingBubble");
        }
        return;
    }
    if (tut && (tut->isWaitingSwap || tut->FillLantern >= 1 || tut->isWaitingCoin)) return;
    // Counted at the press; WaitThrow compares it with 1 to show the tutorials that follow the
    // first throw.
    m_shootCount += 1;
    if (m_scene._shootArrow) m_scene._shootArrow->gameObject()->SetActive(true);
    m_usingArrow = true;
    m_displayingArrow = true;
    Aim(point, true);
    m_host.needUpdateArrowPosition = true;
    TouchMoved(point);
}

void ShotInput::TouchMoved(Vector3 point) {
    // Ignores moves of a press that did not start an aim, such as a tap on the swap area.
    if (!m_usingArrow) return;
    m_displayingArrow = true;
    Aim(point, false);
    if (!Inside(m_scene.touchableArea.get(), point)) {
        // Leaving the area hides the arrow but keeps the aim running, so moving back in shows it
        // again.
        m_displayingArrow = false;
    } else if (m_supply.Loaded() && !m_supply.Loaded()->isMoving) {
        m_host.needUpdateArrowPosition = true;
    }
}

void ShotInput::ResetArrowUp() {
    if (ArrowController* arrow = m_scene._shootArrow.get()) {
        arrow->SetAngle(90);
        arrow->UpdateArrow(m_arrowUpgraded);
    }
}

void ShotInput::TouchEnded(Vector3 point) {
    m_displayingArrow = false;
    if (!m_supply.Loaded() || m_supply.Loaded()->isMoving || !m_usingArrow || m_host.isShooting) return;
    const bool storeBlocks = m_scene.booster && m_scene.booster->IsCoinStoreActiveAndEnabled();
    if (!Inside(m_scene.touchableArea.get(), point) || m_supply.Swapping() || storeBlocks) {
        // Releasing outside the area cancels the throw and turns the arrow back to straight up.
        ResetArrowUp();
    } else {
        m_throwing = true;
        // Only these two moods have a throw animation here; in any other mood the current
        // animation goes on.
        if (m_mood == ThrowerMood::Worried) SetAnimation(ThrowerMood::WorriedThrow, m_stateIdx);
        else if (m_mood == ThrowerMood::Idle) SetAnimation(ThrowerMood::Throw, m_stateIdx);
        m_play.RunRoutine(WaitThrow(point), "WaitThrow");
    }
    m_usingArrow = false;
}

// The point is taken by value because the routine outlives the call that started it.
Routine ShotInput::WaitThrow(Vector3 point) {
    co_await Wait(0.2f);
    SoundCues::Play(SoundCue::Throw);
    // The state may have changed during the wait, so ShootBubble makes its own checks and may
    // throw nothing.
    ShootBubble(point);
    ResetArrowUp();
    co_await Wait(0.3f);
    m_throwing = false;
    // Goes back to the mood held now, which SetMood may have changed during the throw.
    SetAnimation(m_mood, m_stateIdx);
    if (m_shootCount == 1) {
        co_await Wait(0.6f);
        if (ITutorialController* tut = m_scene.tutorial.get()) {
            tut->ShowTutorial(GlobalData::GetCurrentLevel(), TutorialAppear::laternFill);
            tut->ShowTutorial(GlobalData::GetCurrentLevel(), TutorialAppear::afterFirstThrow);
        }
    }
}

void ShotInput::ShootBubble(Vector3 point) {
    Bubble* loaded = m_supply.Loaded().get();
    IBubbleBoard* board = m_play.board();
    if ((loaded && loaded->isMoving) || m_shootDelay > 0 || (board && board->IsMoving())) return;
    // Without a loaded bubble there is nothing to throw (the release tests for one first).
    if (!loaded) return;
    if (m_scene.touchableArea) m_scene.touchableArea->SetEnabled(false);
    m_host.isShooting = true;
    m_supply.ResetMinusAmount();
    IBottle::EffectID = ElementCode::None;
    if (m_play.IsSuperAim() && m_scene.booster) m_play.RunRoutine(m_play.ToogleBlurBubbles(true, 0), "ToogleBlurBubbles");
    const float angle = AimMath::AngleBetween(m_play.LoadedSlotPosition().xy(), point.xy());
    if (m_scene._shootArrow) m_scene._shootArrow->SetAngle(angle);
    loaded->velocity = m_host.GetVelocity(angle);
    loaded->isMoving = true;
    // ShotFlight::TryDeflect passes over a shot without a collider, so one is added when a
    // deflection point is set. Its circle matches the one used in that distance test.
    if (!loaded->gameObject()->GetComponent<CircleCollider2D>() && !(ArrowController::punchPosition == Vector3{})) {
        auto* collider = loaded->gameObject()->AddComponent<CircleCollider2D>();
        collider->SetOffset(ShotFlight::DEFLECT_OFFSET);
        collider->SetRadius(ShotFlight::DEFLECT_RADIUS);
    }
    m_host._flyingBubbles.emplace_back(loaded);
    // Must come before ReleaseLoaded and DestroyBranchArrow, since it copies the loaded bubble and
    // turns the branch arrows.
    if (m_branch1 && m_branch2) FireBranchShots(angle);
    m_supply.ReleaseLoaded();
    m_play.RequestRemainRefresh();
    m_shootDelay = GameplayController::SHOOT_DELAY_TIME;
    DestroyBranchArrow();
    // The flights are not started here; the request waits until TakeFlightRequest is called.
    m_flightRequested = true;
    m_play.SetState(GameplayController::PLAYING);
    m_play.RunRoutine(m_executor.UpdateSmokeBubble(), "UpdateSmokeBubble");
    m_play.RunRoutine(m_executor.UpdateCannonBubble(), "UpdateCannonBubble");
}

// Adds two copies of the loaded bubble to the flying list, one along each branch angle, so one
// throw sends out three shots. The caller must make sure that a bubble is loaded.
void ShotInput::FireBranchShots(float angle) {
    Bubble* loaded = m_supply.Loaded().get();
    const float angles[] = {AimMath::GetArrow1Angle(angle), AimMath::GetArrow2Angle(angle)};
    ArrowController* arrows[] = {m_branch1.get(), m_branch2.get()};
    for (int i = 0; i < 2; ++i) {
        if (arrows[i]) arrows[i]->SetAngle(angles[i]);
        GameObject* copy = GameObject::Instantiate(loaded->gameObject(), loaded->transform()->position(),
                                                   loaded->transform()->parent());
        Bubble* shot = copy->GetComponent<Bubble>();
        if (!shot) continue;
        // The delegate captures this object, which must therefore outlive the copies that call it.
        shot->SetMotionDelegate([this](Vector3 p, Bubble* b) { return m_play.onBubbleMove(p, b); });
        shot->velocity = m_host.GetVelocity(angles[i]);
        shot->isMoving = true;
        m_host._flyingBubbles.emplace_back(shot);
    }
}

void ShotInput::SetAnimation(int state, int stateIdx) {
    // Aim calls this on each move; without the test the same animation would be set again each
    // time.
    if (state == m_curState && stateIdx == m_curIdx) return;
    m_curState = state;
    m_curIdx = stateIdx;
    const AimMath::ThrowerAnimation a = AimMath::AnimationFor(state, stateIdx);
    if (SkeletonAnimation* ske = m_scene.skeAnim.get()) ske->SetAnimation(a.name, a.loop);
}

// The mood is stored as well as shown, because Aim and the end of a throw set the animation from
// it again.
void ShotInput::SetMood(int mood) {
    m_mood = mood;
    SetAnimation(mood, m_stateIdx);
}

void ShotInput::ResetForPlay() {
    // Drops a running aim, so a release that comes after the reset throws nothing.
    m_usingArrow = false;
    m_shootDelay = 0;
    m_arrowUpgraded = false;
}

bool ShotInput::TakeFlightRequest() {
    // Reading clears the flag, so each request is reported once.
    const bool requested = m_flightRequested;
    m_flightRequested = false;
    return requested;
}

void ShotInput::UpdateArrow() {
    const bool visible = m_displayingArrow;
    const bool branches = m_branch1 && m_branch2;
    ArrowController* main = m_scene._shootArrow.get();
    // While the arrow is hidden the request stays set, and the redraw happens when it is shown
    // again.
    if (visible && m_host.needUpdateArrowPosition) {
        m_host.needUpdateArrowPosition = false;
        if (main) main->UpdateArrow(m_arrowUpgraded);
        if (branches) {
            m_branch1->UpdateArrow(m_arrowUpgraded);
            m_branch2->UpdateArrow(m_arrowUpgraded);
        }
    }
    if (main) main->SetHighlightVisible(visible);
    if (branches) {
        m_branch1->SetHighlightVisible(visible);
        m_branch2->SetHighlightVisible(visible);
    }
}

void ShotInput::CreateBranchArrow() {
    ArrowController* main = m_scene._shootArrow.get();
    if (!main) return;
    // Removes an earlier pair first, so a repeated call does not leave stray arrows in the scene.
    DestroyBranchArrow();
    Transform* parent = main->transform()->parent();
    // These are only the starting rotations; Aim sets the branch angles from the main arrow's
    // angle.
    const float turns[] = {30, 0};
    Ref<ArrowController>* slots[] = {&m_branch1, &m_branch2};
    for (int i = 0; i < 2; ++i) {
        GameObject* copy = GameObject::Instantiate(main->gameObject(), main->transform()->position(), parent);
        copy->transform().SetRotation(turns[i]);
        copy->transform().localScale = {1, 1, 1};
        *slots[i] = copy->GetComponent<ArrowController>();
    }
}

void ShotInput::DestroyBranchArrow() {
    // Both slots are emptied at once, so the tests for a branch pair fail from here on and the
    // next throw is a single shot.
    for (Ref<ArrowController>* slot : {&m_branch1, &m_branch2}) {
        if (ArrowController* arrow = slot->get()) GameObject::Destroy(arrow->gameObject());
        *slot = nullptr;
    }
}
