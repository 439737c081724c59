/*
 * Carries out the consequences of a shot: removes listed bubbles, raises the counters on the
 * current GameManager and plays the texts and animations that go with them. Bubbles are first
 * gathered in the host's kill and drop lists; ExecuteBubbleLists then starts each one's own
 * routine and empties the lists. Changes to the numbers are followed by a refresh request to the
 * play control. The timed steps are routines that test their references again after a wait,
 * because a bubble or text may be gone by then.
 */
#include "gameplay/BubbleExecutor.h"

#include <algorithm>

#include "board/BoardHost.h"
#include "board/Bubble.h"
#include "board/SoundCues.h"
#include "level/BubbleIds.h"
#include "board/CannonBubbleManager.h"
#include "board/IBubbleBoard.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GameplaySceneRefs.h"
#include "gameplay/HudWidgets.h"
#include "gameplay/IPlayControl.h"
#include "gameplay/MovingQueue.h"
#include "gameplay/StarBar.h"
#include "gameplay/SupplyQueue.h"
#include "level/GlobalData.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/TextMesh.h"

namespace {

bool PuzzleMode() { return GlobalData::gameMode == GlobalData::GameMode::PUZZLE_MODE; }

void PlayAnimation(GameObject* obj, const char* state) {
    if (!obj) return;
    if (auto* a = obj->GetComponent<Animator>()) {
        a->SetEnabled(true);
        a->Play(state);
    }
}

}  // namespace

bool BubbleExecutor::Listed(const BubbleList& list, const Bubble* b) {
    return std::any_of(list.begin(), list.end(), [b](const Ref<Bubble>& r) { return r.get() == b; });
}

void BubbleExecutor::AddBubbleToKillList(Bubble* b) {
    // A bubble sits in at most one of the two lists, and the first to take it keeps it. The mark
    // set below also makes the question and smoke updates pass it over.
    if (!b || Listed(m_host.KillList, b) || Listed(m_host.DropList, b)) return;
    b->markedToKill = true;
    m_host.KillList.emplace_back(b);
}

void BubbleExecutor::AddBubbleToDropList(Bubble* b) {
    if (!b || Listed(m_host.KillList, b) || Listed(m_host.DropList, b)) return;
    b->markedToKill = true;
    m_host.DropList.emplace_back(b);
}

// The result lies 0.2 below the chosen bubble and one unit less in z. A list that is empty or
// holds only missing bubbles gives the zero point.
Vector3 BubbleExecutor::CalculateLowestPosition(const BubbleList& list) {
    Vector3 point;
    bool chosen = false;
    for (const auto& r : list) {
        const Bubble* b = r.get();
        if (!b) continue;
        const Vector3 p = b->transform()->position();
        if (!chosen || p.y < point.y) point = {p.x, p.y - 0.2f, p.z - 1};
        chosen = true;
    }
    return point;
}

Routine BubbleExecutor::ExecuteBubbleLists() {
    const Vector3 killPoint = CalculateLowestPosition(m_host.KillList);
    const int killCount = static_cast<int>(m_host.KillList.size());
    const int dropCount = static_cast<int>(m_host.DropList.size());
    while (BoardHost::WAIT_TO_KILL) co_await NextFrame();
    // A copy is walked, so a started routine that changes the host's list cannot upset the loop.
    const BubbleList kills = m_host.KillList;
    for (size_t i = 0; i < kills.size(); ++i) {
        Bubble* b = kills[i].get();
        if (!b) continue;
        const bool last = i + 1 == kills.size();
        // Only the last entry carries the point and the total, so they are passed on once for the
        // group: three kills get -1, -1 and 3.
        b->StartRoutine(b->Kill(last ? killPoint : Vector3{}, last ? killCount : -1), "Kill");
    }
    m_host.KillList.clear();
    if (!m_host.DropList.empty()) {
        Vector3 dropPoint;
        if (const Bubble* first = m_host.DropList.front().get()) {
            const Vector3 p = first->transform()->position();
            dropPoint = {p.x, -1.52f, p.z};
        }
        // The delay serves a single drop. It is reset right after, so the next drop waits just one
        // frame unless the delay is set again.
        if (BoardHost::DROP_DELAY_TIME > 0) co_await Wait(BoardHost::DROP_DELAY_TIME);
        else co_await NextFrame();
        BoardHost::DROP_DELAY_TIME = 0;
        const BubbleList drops = m_host.DropList;
        // Runs from the back, so the bubble that carries the point and the total starts first.
        for (size_t i = drops.size(); i-- > 0;) {
            Bubble* b = drops[i].get();
            if (!b) continue;
            const bool last = i + 1 == drops.size();
            b->StartRoutine(b->Drop(last ? dropPoint : Vector3{}, last ? dropCount : -1), "Drop");
        }
    }
    m_host.DropList.clear();
}

void BubbleExecutor::GiveBubblePoint(int point) {
    GameManager* gm = GameManager::currentInstance;
    if (!gm) return;
    gm->CurrentScore += point;
    m_play.RequestHudRefresh();
    // The bar receives the new total, not the points just added.
    m_starBar.AddScore(gm->CurrentScore, gm->StarTargets[2], PuzzleMode());
}

void BubbleExecutor::SetComboCount(int n) {
    if (GameManager* gm = GameManager::currentInstance) gm->ComboCount = n;
}

void BubbleExecutor::GiveComboReward(bool /*drop*/, int /*size*/) {
    const GameManager* gm = GameManager::currentInstance;
    // A count of 1 is no combo yet; the popup starts at 2.
    if (gm && gm->ComboCount > 1) ShowComboPopup(gm->ComboCount);
    m_play.RequestHudRefresh();
}

void BubbleExecutor::ShowComboPopup(int combo) {
    MovingQueue* mover = m_scene.MoveControl.get();
    // A popup still on its way is not restarted, so a combo reached meanwhile is not shown.
    if (!mover || mover->isMoving) return;
    if (GameObject* popup = m_scene.ComboDisplayer.get()) {
        popup->SetActive(true);
        popup->transform().localPosition = {};
    }
    PlayAnimation(m_scene.FairyAnimator.get(), "Appear");
    HudWidgets::SetText(m_scene.ComboNumText.get(), std::to_string(combo));
    const int side = Random::Range(0, 2);
    const float y = Random::Range(-4.0f, 1.0f);
    // The flight ends at x = 6 or -6, at a random height between -4 and 1.
    mover->moveTo({side == 1 ? 6.0f : -6.0f, y, 0}, 1, {}, {}, 2);
}

void BubbleExecutor::IncreaseResource() {
    GameManager* gm = GameManager::currentInstance;
    if (!gm) return;
    gm->CurrentResource += 1;
    m_play.RequestHudRefresh();
    // Reaching the required amount drops the whole board only in puzzle mode; in other modes the
    // counter just rises.
    if (gm->CurrentResource >= gm->RequiredResource && PuzzleMode())
        if (IBubbleBoard* board = m_play.board()) board->DropEveryThing();
}

void BubbleExecutor::AddRecuedPandaBubble() {
    if (GameManager* gm = GameManager::currentInstance) gm->result += 1;
    m_play.RequestHudRefresh();
}

void BubbleExecutor::UpdateTarget() {
    // The shown count is kept apart from the manager's result, which AddRecuedPandaBubble raises,
    // so the display can change at its own moment. With 2 shown and a target of 5 the text reads
    // "2/5".
    m_displayTarget += 1;
    ShowTarget();
}

void BubbleExecutor::RaiseKitTarget() {
    if (GameManager* gm = GameManager::currentInstance) gm->targetPanda += 1;
    ShowTarget();
}

void BubbleExecutor::ShowTarget() {
    const GameManager* gm = GameManager::currentInstance;
    HudWidgets::SetText(m_scene.txtTarget.get(), std::to_string(m_displayTarget) + "/" + std::to_string(gm ? gm->targetPanda : 0));
}

// The text is placed at z = -3 whatever the position's z, and keeps the prefab's colour unless
// blue is set. Without a prefab the result is null, which FlyTextToCounter accepts.
GameObject* BubbleExecutor::CreateFlyingText(GameObject* prefab, Vector3 position, const char* text, bool blue) {
    if (!prefab) return nullptr;
    GameObject* obj = GameObject::Instantiate(prefab, {position.x, position.y, -3});
    obj->transform().SetRotation(0);
    obj->SetActive(true);
    if (auto* mesh = obj->GetComponentInChildren<TextMesh>(true)) {
        mesh->text = text;
        if (blue) mesh->color = Color{0, 0, 1, 1};
    }
    return obj;
}

// The text stands for 0.4 s and flies for 0.6 s, and the counter is refreshed only then, so the
// number changes as the text arrives. Without a text or counter object the waits and refreshes
// still run.
Routine BubbleExecutor::FlyTextToCounter(ObjectRef text) {
    co_await Wait(0.4f);
    if (text && m_scene.txtRemain) m_host.tweenTo(text.get(), m_scene.txtRemain->transform().position(), 0.6f, {}, 0);
    co_await Wait(0.6f);
    if (m_scene.txtRemain) PlayAnimation(m_scene.txtRemain.get(), "CounterText");
    if (text) GameObject::Destroy(text.get(), 0.1f);
    m_play.RequestRemainRefresh();
    m_play.UpdateHUD();
}

Routine BubbleExecutor::ReduceShootTrigger(Vector3 position) {
    m_host.ReduedShootBubble -= 1;
    SoundCues::Play(SoundCue::BadBoonHit);
    const ObjectRef text = CreateFlyingText(m_scene.subBubbleTextPrefab.get(), position, "-2", false);
    // The supply changes at once, while the displayed number follows when the text lands.
    m_supply.TakeTwoFromSupply();
    co_await FlyTextToCounter(text);
    // Defeat is judged only after the text has landed and when no further reduction is still
    // counted, so losing two bubbles can itself end the game.
    if (m_host.ReduedShootBubble == 0 && !m_host.gameEnded && !m_host.HasAnyChance()) {
        m_host.waitToFinishTime += 1;
        m_host.AnnounceDefeated();
    }
}

Routine BubbleExecutor::AddShootTrigger(Vector3 position) {
    m_host.AddedShootBubble -= 1;
    SoundCues::Play(SoundCue::MamaHappy);
    const ObjectRef text = CreateFlyingText(m_scene.addBubbleTextPrefab.get(), position, "+2", true);
    // The counterpart of the reduction above; since bubbles are gained, no defeat check follows.
    m_supply.GiveTwo();
    co_await FlyTextToCounter(text);
    co_await Wait(0.1f);
}

Routine BubbleExecutor::UpdateQuestionMarkBubbles(float wait) {
    co_await Wait(wait);
    const BubbleList questions = m_host.lstQuestion;
    for (const auto& r : questions) {
        Bubble* b = r.get();
        if (b && !b->markedToKill) m_play.RunRoutine(UpdateQuestionBubble(r), "UpdateQuestionBubble");
    }
    // The wait grows with the list, marked bubbles included: five questions hold back the bullet
    // update by 2.4 s.
    co_await Wait(0.48f * static_cast<float>(questions.size()));
    m_supply.UpdateBulletBubbles();
}

Routine BubbleExecutor::UpdateQuestionBubble(Ref<Bubble> b) {
    if (!b) co_return;
    PlayAnimation(b->AccessoryPart.get(), "Fade");
    co_await Wait(0.5f);
    // The bubble may have been destroyed during the fade, so the reference is tested again.
    if (b) b->ChangeRandomColor();
}

Routine BubbleExecutor::UpdateSmokeBubble() {
    co_await Wait(0.5f);
    for (const auto& r : BubbleList(m_host.lstSmokeBubble)) {
        Bubble* b = r.get();
        GameObject* showing = b && !b->markedToKill ? b->ShowingPart.get() : nullptr;
        Transform* first = showing ? showing->transform().GetChild(0) : nullptr;
        if (!first) continue;
        // Small kinds have their cloud scaled to 0.7 before it animates. Of the listed bubbles,
        // only the four smoke identifiers tested here get their cloud toggled.
        const bool small = b->ID == BubbleId::SmallSmoke || b->ID == BubbleId::SmallSmokeHidden;
        if (small) first->localScale = {0.7f, 0.7f, 0};
        if (small || b->ID == BubbleId::Smoke || b->ID == BubbleId::SmokeHidden)
            m_play.RunRoutine(UpdateSmokeAnimation(first->gameObject()), "UpdateSmokeAnimation");
    }
}

// Toggles one cloud by its current active flag, so successive calls alternate between covering and
// revealing. Fading out ends with the object switched off after 0.9 s; coming in switches it on
// first, so that it can animate.
Routine BubbleExecutor::UpdateSmokeAnimation(ObjectRef cloud) {
    if (!cloud) co_return;
    // Capturing the parameter by reference holds across the waits, because it lives in the
    // routine's own frame. A skeleton is preferred; the Animator fallback ignores the loop flag.
    auto play = [&cloud](const char* name, bool loop) {
        if (auto* ske = cloud->GetComponent<SkeletonAnimation>()) ske->SetAnimation(name, loop);
        else PlayAnimation(cloud.get(), name);
    };
    if (cloud->activeSelf()) {
        play("smoke_bubble_fade_out", false);
        co_await Wait(0.9f);
        if (cloud) cloud->SetActive(false);
    } else {
        cloud->SetActive(true);
        play("smoke_bubble2", false);
        co_await Wait(1.3333f);
        if (cloud) play("smoke_bubble", true);  // the covering cloud idles in a loop
    }
}

Routine BubbleExecutor::UpdateCannonBubble() {
    co_await Wait(1);
    // Walks a copy, so the host's list may change while the cannons take their turn.
    for (const auto& cannon : std::vector<Ref<CannonBubbleManager>>(m_host.lstCannon))
        if (cannon) cannon->Randomchance();
}
