/*
 * Moves bubbles from a hidden queue through the post-waiting and waiting slots to the loaded slot.
 * Bubbles are instantiated inactive at the back of the queue and taken from that same end; they
 * get their colour only when they enter a slot. LoadBubbleBullet shifts the slots forward and
 * refills them, by way of CreateBubbleBullet or UpdateBarrel, depending on whether super swap is
 * on. SwappingBubble is a routine that exchanges the slots first and lets the visuals follow, so
 * its bubbles are checked again after each wait.
 */
#include "gameplay/SupplyQueue.h"

#include <algorithm>

#include "board/BoardHost.h"
#include "board/SoundCues.h"
#include "level/BubbleIds.h"
#include "board/IBubbleBoard.h"
#include "gameplay/ArrowController.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GameplaySceneRefs.h"
#include "gameplay/IBoosterManager.h"
#include "gameplay/IPlayControl.h"
#include "gameplay/ITutorialController.h"
#include "gameplay/SupplyRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr Vector3 kArcUp{0, 2.5f, 0};
constexpr Vector3 kArcDown{0, -2.5f, 0};

// Uses the board's x scale for both x and y, so a slot bubble matches the size of the bubbles on a
// scaled board; without a board the factor is 1.
Vector3 SlotScale(const IBubbleBoard* board) {
    const float boardX = board ? board->transform()->localScale.x : 1;
    return {boardX * Bubble::BUBBLE_SCALE, boardX * Bubble::BUBBLE_SCALE, 1};
}

// The colour is the showing part's own sprite; the element parts are its children and stay.
void SetBaseSpriteVisible(Bubble& b, bool visible) {
    GameObject* showing = b.ShowingPart.get();
    if (auto* sprite = showing ? showing->GetComponent<SpriteRenderer>() : nullptr) sprite->SetVisible(visible);
}

}  // namespace

bool SupplyQueue::SuperSwap() const { return m_scene.booster && m_scene.booster->IsBubbleQueue(); }

void SupplyQueue::Hide(Bubble* b) {
    if (b) b->gameObject()->SetActive(false);
}

// Needs m_moves set beforehand. A supply of zero or less leaves the queue empty and m_hasQueue
// false.
void SupplyQueue::InitPoolingBubble() {
    m_queue.clear();
    m_hasQueue = m_moves > 0;
    if (!m_hasQueue) return;
    m_queue.reserve(static_cast<size_t>(m_moves));
    for (int i = 0; i < m_moves; ++i) CreateQueueBubble();
}

// Returns null and queues nothing when the template or its Bubble component is missing, so the
// queue can end up shorter than the number asked for.
Bubble* SupplyQueue::CreateQueueBubble() {
    GameObject* prefab = m_scene.BubblePrefab.get();
    if (!prefab) {
        Log::Error("GameplayController: no supply bubble template");
        return nullptr;
    }
    GameObject* obj = GameObject::Instantiate(prefab);
    obj->transform().localScale = {Bubble::BUBBLE_SCALE, Bubble::BUBBLE_SCALE, 1};
    if (GameObject* attach = m_scene.BoardAttachPoint.get()) obj->transform().SetParent(&attach->transform(), false);
    Bubble* b = obj->GetComponent<Bubble>();
    if (!b) {
        Log::Error("GameplayController: the supply bubble template has no Bubble");
        GameObject::Destroy(obj);
        return nullptr;
    }
    obj->SetActive(false);  // queued bubbles stay out of sight until they enter a slot
    m_queue.emplace_back(b);
    return b;
}

Bubble* SupplyQueue::PopQueueEnd() {
    while (!m_queue.empty()) {
        Bubble* b = m_queue.back().get();
        m_queue.pop_back();
        if (b) return b;
    }
    return nullptr;
}

void SupplyQueue::PlaceInSlot(Bubble& b, GameObject* slot, int colour, bool tagged) {
    if (slot) b.transform()->SetPosition(slot->transform().position());
    // The delegate captures this object by pointer, so it must not be called once the SupplyQueue
    // is gone.
    b.SetMotionDelegate([this](Vector3 p, Bubble* shot) { return m_play.onBubbleMove(p, shot); });
    b.gameObject()->SetActive(true);
    b.SetBubbleColor(colour, 0, false, BubbleSubtype::None, -1);
    b.UpdateEffectID(colour);
    if (tagged) b.gameObject()->tag = "flyingbubble";
    b.transform()->localScale = SlotScale(m_play.board());
}

void SupplyQueue::MoveTo(Bubble& b, GameObject* slot, float duration, Vector3 arc) {
    if (slot) b.moveTo(slot->transform().position(), duration, arc);
}

// The colour is settled before a bubble is popped, because WaitingColor depends on the queue's
// size at that moment. With m_moves at 20, a queue of 20 takes the first forced colour and one of
// 19 the second; at 18 the post-waiting bubble's ID decides, or else the board. A colour of -1
// pops nothing and leaves the waiting slot as it was.
void SupplyQueue::CreateBubbleBullet(int /*id*/) {
    if (!m_queue.empty()) {
        const GameManager* gm = GameManager::currentInstance;
        const int post = m_postWaiting ? m_postWaiting->ID : SupplyRules::NO_BUBBLE;
        IBubbleBoard* board = m_play.board();
        const int colour = SupplyRules::WaitingColor(
            static_cast<int>(m_queue.size()), m_moves, gm ? gm->forcedFirstBubble : 0,
            gm ? gm->forcedSecondBubble : 0, post, [board] { return board ? board->GetRandomColor() : -1; });
        // Must be read before PopQueueEnd shrinks the queue, or the second forced bubble would no
        // longer count as forced.
        const bool forced = SupplyRules::IsForcedTurn(static_cast<int>(m_queue.size()), m_moves);
        if (colour != -1) {
            if (Bubble* b = PopQueueEnd()) {
                if (forced) KeepForcedColour(b);
                m_waiting = b;
                PlaceInSlot(*b, m_scene.WaitingPosition.get(), colour, true);
                b->isMoving = true;
                MoveTo(*b, m_scene.WaitingPosition.get(), 0.2f, {});
            }
        }
    }
    if (!m_queue.empty()) UpdateBarrel();
    m_play.RequestHudRefresh();
    m_play.RequestRemainRefresh();
}

// Makes at most 101 draws and never returns -1, so FillPostWaiting can use the result unchecked.
int SupplyQueue::DrawBoardColour(IBubbleBoard& board) {
    int colour = board.GetRandomColor();
    // The board answers -1 only while it holds no normal colour; a few tries, then a plain one.
    for (int tries = 0; colour == -1 && tries < 100; ++tries) colour = board.GetRandomColor();
    return colour == -1 ? BubbleId::Blue : colour;
}

void SupplyQueue::FillPostWaiting(IBubbleBoard& board) {
    const int colour = DrawBoardColour(board);
    if (Bubble* b = PopQueueEnd()) {
        m_postWaiting = b;
        PlaceInSlot(*b, m_scene.PosWaitingPosition.get(), colour, false);
    }
}

void SupplyQueue::UpdateBarrel() {
    IBubbleBoard* board = m_play.board();
    if (SuperSwap() && !m_queue.empty() && board) FillPostWaiting(*board);
    m_play.RequestHudRefresh();
    m_play.RequestRemainRefresh();
}

// Unlike UpdateBarrel, this does not ask SuperSwap, so the slot is filled whatever the booster
// reports.
void SupplyQueue::OpenPostWaitingSlot() {
    IBubbleBoard* board = m_play.board();
    if (m_queue.empty() || !board) return;
    FillPostWaiting(*board);
    m_play.RequestRemainRefresh();
}

// Does nothing while the waiting slot is empty, so the loaded slot then keeps its content. With
// super swap and a queue, the post-waiting bubble moves up and the queue refills its place;
// otherwise the queue feeds the waiting slot directly, and a leftover post-waiting bubble moves up
// only once the queue is empty.
void SupplyQueue::LoadBubbleBullet() {
    Bubble* w = m_waiting.get();
    if (!w) return;
    m_loaded = w;
    if (SuperSwap() && !m_queue.empty()) {
        MoveTo(*w, m_scene.LoadedPosition.get(), 0.2f, kArcUp);
        m_waiting = nullptr;
        if (Bubble* p = m_postWaiting.get()) {
            m_waiting = p;
            MoveTo(*p, m_scene.WaitingPosition.get(), 0.2f, {});
            // Emptied before UpdateBarrel, which puts the next queue bubble into this slot;
            // clearing it afterwards would lose that bubble.
            m_postWaiting = nullptr;
            UpdateBarrel();
        }
    } else {
        MoveTo(*w, m_scene.LoadedPosition.get(), 0.3f, kArcUp);
        // Emptied before CreateBubbleBullet, so that if no colour is available the slot stays
        // empty instead of still naming the bubble just loaded.
        m_waiting = nullptr;
        if (!m_queue.empty()) {
            CreateBubbleBullet(-1);
        } else if (Bubble* p = m_postWaiting.get()) {
            m_waiting = p;
            m_postWaiting = nullptr;
            MoveTo(*p, m_scene.WaitingPosition.get(), 0.2f, {});
        }
    }
    ColourArrowForLoaded();
    m_host.needUpdateBullet = true;
}

void SupplyQueue::ColourArrowForLoaded() const {
    const Bubble* loaded = m_loaded.get();
    if (loaded && m_scene._shootArrow) m_scene._shootArrow->UpdateDotColor(loaded->ID, loaded->effectID);
}

bool SupplyQueue::ExistInBubbleBoard(int ID) const {
    IBubbleBoard* board = m_play.board();
    const BubbleList* list = board ? board->GetBubbleList() : nullptr;
    if (!list) return false;
    for (const auto& b : *list)
        if (b && b->ID == ID) return true;
    return false;
}

// Redraws the colour of slot bubbles whose ID no board bubble has any more. A waiting bubble with
// ID 3 stays as it is while one board bubble has ID 3. Forced colours are exempt, a draw of -1
// keeps the old colour, and an empty board changes nothing, but the request flag is cleared in
// every case.
void SupplyQueue::UpdateBulletBubbles() {
    IBubbleBoard* board = m_play.board();
    const BubbleList* list = board ? board->GetBubbleList() : nullptr;
    if (list && !list->empty()) {
        for (Bubble* b : {m_postWaiting.get(), m_waiting.get(), m_loaded.get()}) {
            if (!b || HasForcedColour(b) || ExistInBubbleBoard(b->ID)) continue;
            const int colour = board->GetRandomColor();
            if (colour != -1) b->SetBubbleColor(colour, 0, false, BubbleSubtype::None, -1);
        }
        ColourArrowForLoaded();
    }
    m_host.needUpdateBullet = false;
}

void SupplyQueue::KeepForcedColour(Bubble* b) {
    // Drops references to bubbles that are gone, so the list does not grow with dead entries.
    std::erase_if(m_forced, [](const Ref<Bubble>& r) { return !r; });
    m_forced.emplace_back(b);
}

// Compares the bubble itself, not its colour. The argument must not be null, since a dead
// reference in the list would match it; UpdateBulletBubbles tests for null first.
bool SupplyQueue::HasForcedColour(const Bubble* b) const {
    return std::any_of(m_forced.begin(), m_forced.end(), [b](const Ref<Bubble>& r) { return r.get() == b; });
}

int SupplyQueue::RemainingCount() const {
    return SupplyRules::Remaining(static_cast<int>(m_queue.size()), static_cast<bool>(m_waiting),
                                  static_cast<bool>(m_loaded), static_cast<bool>(m_postWaiting));
}

// Adds n bubbles, whatever n is; zero or less adds none. They join the end that is popped first,
// so they are used before the older ones. m_hasQueue is only ever switched on here, so a play that
// began without a supply gains one.
void SupplyQueue::Add10ExtraShoot(int n) {
    for (int i = 0; i < n; ++i) CreateQueueBubble();
    m_hasQueue = m_hasQueue || n > 0;
    m_play.RequestRemainRefresh();
    m_play.UpdateHUD();
}

void SupplyQueue::KeepQueueAtLeast(int least) {
    // Counts the queue alone, not the slots: with 8 queued and `least` at 10, two are added.
    const int missing = least - static_cast<int>(m_queue.size());
    if (missing > 0) Add10ExtraShoot(missing);
}

void SupplyQueue::UpdateLoadedBubble(int bubbleId) {
    Bubble* loaded = m_loaded.get();
    if (!loaded) return;
    loaded->transform()->localScale = {1, 1, 1};
    SetBaseSpriteVisible(*loaded, false);
    loaded->AttachFire2(bubbleId);
    loaded->UpdateEffectID(bubbleId);
    ColourArrowForLoaded();
    using namespace ElementCode;
    // Read after UpdateEffectID, so the choice below sees the updated charge. A value that matches
    // neither test leaves the side arrows as they are.
    const int e = loaded->effectID;
    // Sun alone or with one of fire, water or vine throws three shots; sun with fire and
    // water, or with vine and more, throws one.
    if (e == SunBit || e == SunBit + FireBit || e == SunBit + WaterBit || e == SunBit + VineBit) m_play.CreateBranchArrow();
    else if (e == SunBit + FireBit + WaterBit || e > SunBit + VineBit) m_play.DestroyBranchArrow();
}

void SupplyQueue::SwapShowingPartChild(GameObject* part, Bubble& to) {
    GameObject* showing = to.ShowingPart.get();
    if (!part) return;
    part->SetActive(true);
    part->transform().SetParent(showing ? &showing->transform() : to.transform(), false);
    part->transform().localPosition = {};
}

// Hangs the element parts of one bubble on the other, so the charge stays with the loaded slot
// when the bubbles trade places. The part that `from` is showing is its own body and stays: if
// that is firePart and a waterPart is attached, only the water moves.
void SupplyQueue::CarryCharge(Bubble& from, Bubble& to) {
    GameObject* fromShowing = from.ShowingPart.get();
    ObjectRef* parts[] = {&from.waterPart, &from.firePart, &from.vinePart, &from.sunPart};
    ObjectRef* toParts[] = {&to.waterPart, &to.firePart, &to.vinePart, &to.sunPart};
    for (int i = 0; i < 4; ++i) {
        GameObject* part = parts[i]->get();
        if (!part || part == fromShowing) continue;
        // `from` must not keep pointing at an object that now hangs under `to`, so its entry falls
        // back to its showing part.
        SwapShowingPartChild(part, to);
        *parts[i] = fromShowing;
        *toParts[i] = part;
    }
    if (GameObject* rainbow = from.rainbowPart(); rainbow && rainbow != fromShowing) {
        SwapShowingPartChild(rainbow, to);
        from.SetRainbowPart(fromShowing);
        to.SetRainbowPart(rainbow);
    }
    if (GameObject* dragon = from.dragonPart(); dragon && dragon != fromShowing) {
        SwapShowingPartChild(dragon, to);
        from.SetDragonPart(fromShowing);
        to.SetDragonPart(dragon);
    }
}

Routine SupplyQueue::SwappingBubble() {
    // Local references keep hold of the three bubbles by role, because the slots are reassigned
    // below and may change again during the waits.
    Ref<Bubble> w = m_waiting, l = m_loaded, p = m_postWaiting;
    const bool super = SuperSwap() && !m_queue.empty();
    if (!w || !l) {
        m_swapping = false;
        co_return;
    }
    // The slots change before the first wait, so readers see the new order at once. With A loaded,
    // B waiting and C post-waiting, super swap gives B loaded, C waiting and A post-waiting; a
    // plain swap exchanges A and B only.
    if (super) {
        m_waiting = p, m_postWaiting = l, m_loaded = w;
    } else {
        m_waiting = l, m_loaded = w;
    }
    co_await Wait(0.2f);
    // Either bubble may have been destroyed during the wait; m_swapping must still be cleared on
    // the way out.
    if (!w || !l) {
        m_swapping = false;
        co_return;
    }
    SetBaseSpriteVisible(*l, true);
    // Hides what hangs under the old loaded bubble; CarryCharge activates the parts it moves
    // again.
    if (GameObject* showing = l->ShowingPart.get())
        for (GameObject* child : showing->transform().children()) child->SetActive(false);
    if (super) {
        if (p) MoveTo(*p, m_scene.WaitingPosition.get(), 0.2f, {});
        MoveTo(*w, m_scene.LoadedPosition.get(), 0.2f, kArcUp);
        MoveTo(*l, m_scene.PosWaitingPosition.get(), 0.2f, kArcDown);
    } else {
        MoveTo(*l, m_scene.WaitingPosition.get(), 0.12f, kArcDown);
        MoveTo(*w, m_scene.LoadedPosition.get(), 0.12f, kArcUp);
    }
    SoundCues::Play(SoundCue::Swap);
    // Saved before it is overwritten: the old loaded bubble takes its new scale now, the other one
    // only after the 0.25 s wait.
    const Vector3 loadedScale = l->transform()->localScale;
    l->transform()->localScale = w->transform()->localScale;
    co_await Wait(0.25f);
    if (!w || !l) {
        m_swapping = false;
        co_return;
    }
    w->transform()->localScale = loadedScale;
    CarryCharge(*l, *w);
    // The charge value follows the parts, and must do so before ColourArrowForLoaded, which reads
    // effectID from the bubble now loaded.
    w->effectID = l->effectID;
    l->effectID = ElementCode::None;
    ColourArrowForLoaded();
    if (w->effectID != ElementCode::None) SetBaseSpriteVisible(*w, false);
    if (m_play.IsSuperAim() && m_scene.booster) {
        GameObject* showing = w->ShowingPart.get();
        m_scene.booster->UpdateColor(w->ID, showing ? showing->name : std::string(), w->effectID);
    }
    m_swapping = false;
    if (m_scene.tutorial) m_scene.tutorial->isWaitingSwap = false;
}

// The plan is made from the counts before anything is removed. Queue bubbles are destroyed, while
// slot bubbles are only hidden and released.
void SupplyQueue::TakeTwoFromSupply() {
    const auto plan = SupplyRules::PlanTakeTwo(static_cast<int>(m_queue.size()), static_cast<bool>(m_waiting),
                                               static_cast<bool>(m_loaded));
    for (int i = 0; i < plan.fromQueueEnd && !m_queue.empty(); ++i) {
        if (Bubble* b = m_queue.back().get()) GameObject::Destroy(b->gameObject());
        m_queue.pop_back();
    }
    m_minusAmount += plan.minusChange;
    if (plan.takeWaiting) {
        Hide(m_waiting.get());
        m_waiting = nullptr;
    }
    if (plan.takeLoaded) {
        Hide(m_loaded.get());
        m_loaded = nullptr;
    }
    if (plan.clearQueue) {
        for (const auto& r : m_queue)
            if (r) GameObject::Destroy(r->gameObject());
        m_queue.clear();
    }
}

// A balance of -2 rises to 0 and adds nothing; one of -1 rises to 1 and adds two bubbles.
void SupplyQueue::GiveTwo() {
    m_minusAmount += 2;
    const int adds = SupplyRules::GiveTwoCount(m_minusAmount);
    if (adds > 0) Add10ExtraShoot(adds);
}

void SupplyQueue::ClearSlots(bool backToQueue) {
    // Loaded goes first, so when both return to the queue the waiting bubble lies last and is
    // popped first. The post-waiting slot is left alone.
    for (Ref<Bubble>* slot : {&m_loaded, &m_waiting}) {
        if (Bubble* b = slot->get()) {
            Hide(b);
            if (backToQueue) m_queue.emplace_back(b);
        }
        *slot = nullptr;
    }
}
