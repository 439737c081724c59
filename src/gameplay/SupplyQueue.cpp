#include "gameplay/SupplyQueue.h"

#include <algorithm>

#include "board/IBubbleBoard.h"
#include "gameplay/ArrowController.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayController.h"
#include "gameplay/IBoosterManager.h"
#include "gameplay/ITutorialController.h"
#include "gameplay/SupplyRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr Vector3 kArcUp{0, 2.5f, 0};
constexpr Vector3 kArcDown{0, -2.5f, 0};

Vector3 SlotScale(const GameplayController& c) {
    const IBubbleBoard* board = c.board();
    const float boardX = board ? board->transform()->localScale.x : 1;
    return {boardX * Bubble::BUBBLE_SCALE, boardX * Bubble::BUBBLE_SCALE, 1};
}

void SetBaseSpriteVisible(Bubble& b, bool visible) {
    if (auto* sprite = b.gameObject()->GetComponent<SpriteRenderer>()) sprite->SetVisible(visible);
}

}  // namespace

bool SupplyQueue::SuperSwap() const { return c.booster && c.booster->IsBubbleQueue(); }

void SupplyQueue::Hide(Bubble* b) {
    if (b) b->gameObject()->SetActive(false);
}

void SupplyQueue::InitPoolingBubble() {
    c.lstQueueBubble.clear();
    c.hasQueue = c.BUBBLE_SHOOT > 0;
    if (!c.hasQueue) return;
    c.lstQueueBubble.reserve(static_cast<size_t>(c.BUBBLE_SHOOT));
    for (int i = 0; i < c.BUBBLE_SHOOT; ++i) CreateQueueBubble();
}

Bubble* SupplyQueue::CreateQueueBubble() {
    GameObject* prefab = c.BubblePrefab.get();
    if (!prefab) {
        Log::Error("GameplayController: no supply bubble template");
        return nullptr;
    }
    GameObject* obj = GameObject::Instantiate(prefab);
    obj->transform().localScale = {Bubble::BUBBLE_SCALE, Bubble::BUBBLE_SCALE, 1};
    if (GameObject* attach = c.BoardAttachPoint.get()) obj->transform().SetParent(&attach->transform(), false);
    Bubble* b = obj->GetComponent<Bubble>();
    if (!b) {
        Log::Error("GameplayController: the supply bubble template has no Bubble");
        GameObject::Destroy(obj);
        return nullptr;
    }
    obj->SetActive(false);  // queued bubbles stay out of sight until they enter a slot
    c.lstQueueBubble.emplace_back(b);
    return b;
}

Bubble* SupplyQueue::PopQueueEnd() {
    while (!c.lstQueueBubble.empty()) {
        Bubble* b = c.lstQueueBubble.back().get();
        c.lstQueueBubble.pop_back();
        if (b) return b;
    }
    return nullptr;
}

void SupplyQueue::PlaceInSlot(Bubble& b, GameObject* slot, int colour, bool tagged) {
    if (slot) b.transform()->SetPosition(slot->transform().position());
    b.SetMotionDelegate([this](Vector3 p, Bubble* shot) { return c.onBubbleMove(p, shot); });
    b.gameObject()->SetActive(true);
    b.SetBubbleColor(colour, 0, false, 0, -1);
    b.UpdateEffectID(colour);
    if (tagged) b.gameObject()->tag = "flyingbubble";
    b.transform()->localScale = SlotScale(c);
}

void SupplyQueue::MoveTo(Bubble& b, GameObject* slot, float duration, Vector3 arc) {
    if (slot) b.moveTo(slot->transform().position(), duration, arc);
}

void SupplyQueue::CreateBubbleBullet(int /*id*/) {
    if (!c.lstQueueBubble.empty()) {
        const GameManager* gm = GameManager::currentInstance;
        const int post = c._postWaitingBubble ? c._postWaitingBubble->ID : SupplyRules::NO_BUBBLE;
        IBubbleBoard* board = c.board();
        const int colour = SupplyRules::WaitingColor(
            static_cast<int>(c.lstQueueBubble.size()), c.BUBBLE_SHOOT, gm ? gm->forcedFirstBubble : 0,
            gm ? gm->forcedSecondBubble : 0, post, [board] { return board ? board->GetRandomColor() : -1; });
        const bool forced = SupplyRules::IsForcedTurn(static_cast<int>(c.lstQueueBubble.size()), c.BUBBLE_SHOOT);
        if (colour != -1) {
            if (Bubble* b = PopQueueEnd()) {
                if (forced) KeepForcedColour(b);
                c._waitingBubble = b;
                PlaceInSlot(*b, c.WaitingPosition.get(), colour, true);
                b->isMoving = true;
                MoveTo(*b, c.WaitingPosition.get(), 0.2f, {});
            }
        }
    }
    if (!c.lstQueueBubble.empty()) UpdateBarrel();
    c.needUpdateHUD = true;
    c.needUpdateRemainBubble = true;
}

void SupplyQueue::UpdateBarrel() {
    IBubbleBoard* board = c.board();
    if (SuperSwap() && !c.lstQueueBubble.empty() && board) {
        int colour = board->GetRandomColor();
        // The board answers -1 only while it holds no normal colour; a few tries, then a plain one.
        for (int tries = 0; colour == -1 && tries < 100; ++tries) colour = board->GetRandomColor();
        if (colour == -1) colour = 0;
        if (Bubble* b = PopQueueEnd()) {
            c._postWaitingBubble = b;
            PlaceInSlot(*b, c.PosWaitingPosition.get(), colour, false);
        }
    }
    c.needUpdateHUD = true;
    c.needUpdateRemainBubble = true;
}

void SupplyQueue::LoadBubbleBullet() {
    Bubble* w = c._waitingBubble.get();
    if (!w) return;
    c._loadedBubble = w;
    if (SuperSwap() && !c.lstQueueBubble.empty()) {
        MoveTo(*w, c.LoadedPosition.get(), 0.2f, kArcUp);
        c._waitingBubble = nullptr;
        if (Bubble* p = c._postWaitingBubble.get()) {
            c._waitingBubble = p;
            MoveTo(*p, c.WaitingPosition.get(), 0.2f, {});
            c._postWaitingBubble = nullptr;
            UpdateBarrel();
        }
    } else {
        MoveTo(*w, c.LoadedPosition.get(), 0.3f, kArcUp);
        c._waitingBubble = nullptr;
        if (!c.lstQueueBubble.empty()) {
            CreateBubbleBullet(-1);
        } else if (Bubble* p = c._postWaitingBubble.get()) {
            c._waitingBubble = p;
            c._postWaitingBubble = nullptr;
            MoveTo(*p, c.WaitingPosition.get(), 0.2f, {});
        }
    }
    ColourArrowForLoaded();
    c.needUpdateBullet = true;
}

void SupplyQueue::ColourArrowForLoaded() const {
    const Bubble* loaded = c._loadedBubble.get();
    if (loaded && c._shootArrow) c._shootArrow->UpdateDotColor(loaded->ID, loaded->effectID);
}

bool SupplyQueue::ExistInBubbleBoard(int ID) const {
    IBubbleBoard* board = c.board();
    const BubbleList* list = board ? board->GetBubbleList() : nullptr;
    if (!list) return false;
    for (const auto& b : *list)
        if (b && b->ID == ID) return true;
    return false;
}

void SupplyQueue::UpdateBulletBubbles() {
    IBubbleBoard* board = c.board();
    const BubbleList* list = board ? board->GetBubbleList() : nullptr;
    if (list && !list->empty()) {
        for (Bubble* b : {c._postWaitingBubble.get(), c._waitingBubble.get(), c._loadedBubble.get()}) {
            if (!b || HasForcedColour(b) || ExistInBubbleBoard(b->ID)) continue;
            const int colour = board->GetRandomColor();
            if (colour != -1) b->SetBubbleColor(colour, 0, false, 0, -1);
        }
        ColourArrowForLoaded();
    }
    c.needUpdateBullet = false;
}

void SupplyQueue::KeepForcedColour(Bubble* b) {
    std::erase_if(m_forced, [](const Ref<Bubble>& r) { return !r; });
    m_forced.emplace_back(b);
}

bool SupplyQueue::HasForcedColour(const Bubble* b) const {
    return std::any_of(m_forced.begin(), m_forced.end(), [b](const Ref<Bubble>& r) { return r.get() == b; });
}

int SupplyQueue::RemainingCount() const {
    return SupplyRules::Remaining(static_cast<int>(c.lstQueueBubble.size()), static_cast<bool>(c._waitingBubble),
                                  static_cast<bool>(c._loadedBubble), static_cast<bool>(c._postWaitingBubble));
}

void SupplyQueue::Add10ExtraShoot(int n) {
    for (int i = 0; i < n; ++i) CreateQueueBubble();
    c.hasQueue = c.hasQueue || n > 0;
    c.needUpdateRemainBubble = true;
    c.UpdateHUD();
}

void SupplyQueue::UpdateLoadedBubble(int bubbleId) {
    Bubble* loaded = c._loadedBubble.get();
    if (!loaded) return;
    loaded->transform()->localScale = {1, 1, 1};
    SetBaseSpriteVisible(*loaded, false);
    loaded->AttachFire2(bubbleId);
    loaded->UpdateEffectID(bubbleId);
    ColourArrowForLoaded();
    const int e = loaded->effectID;
    if (e == 8 || e == 9 || e == 10 || e == 12) c.CreateBranchArrow();
    else if (e == 11 || e > 12) c.DestroyBranchArrow();
}

void SupplyQueue::SwapShowingPartChild(GameObject* part, Bubble& to) {
    GameObject* showing = to.ShowingPart.get();
    if (!part) return;
    part->SetActive(true);
    part->transform().SetParent(showing ? &showing->transform() : to.transform(), false);
    part->transform().localPosition = {};
}

void SupplyQueue::CarryCharge(Bubble& from, Bubble& to) {
    GameObject* fromShowing = from.ShowingPart.get();
    ObjectRef* parts[] = {&from.waterPart, &from.firePart, &from.vinePart, &from.sunPart};
    ObjectRef* toParts[] = {&to.waterPart, &to.firePart, &to.vinePart, &to.sunPart};
    for (int i = 0; i < 4; ++i) {
        GameObject* part = parts[i]->get();
        if (!part || part == fromShowing) continue;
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
    Ref<Bubble> w = c._waitingBubble, l = c._loadedBubble, p = c._postWaitingBubble;
    const bool super = SuperSwap() && !c.lstQueueBubble.empty();
    if (!w || !l) {
        c.bubbleSwapping = false;
        co_return;
    }
    if (super) {
        c._waitingBubble = p, c._postWaitingBubble = l, c._loadedBubble = w;
    } else {
        c._waitingBubble = l, c._loadedBubble = w;
    }
    co_await Wait(0.2f);
    if (!w || !l) {
        c.bubbleSwapping = false;
        co_return;
    }
    SetBaseSpriteVisible(*l, true);
    if (GameObject* showing = l->ShowingPart.get())
        for (GameObject* child : showing->transform().children()) child->SetActive(false);
    if (super) {
        if (p) MoveTo(*p, c.WaitingPosition.get(), 0.2f, {});
        MoveTo(*w, c.LoadedPosition.get(), 0.2f, kArcUp);
        MoveTo(*l, c.PosWaitingPosition.get(), 0.2f, kArcDown);
    } else {
        MoveTo(*l, c.WaitingPosition.get(), 0.12f, kArcDown);
        MoveTo(*w, c.LoadedPosition.get(), 0.12f, kArcUp);
    }
    GameplayController::PlaySound("swap");
    const Vector3 loadedScale = l->transform()->localScale;
    l->transform()->localScale = w->transform()->localScale;
    co_await Wait(0.25f);
    if (!w || !l) {
        c.bubbleSwapping = false;
        co_return;
    }
    w->transform()->localScale = loadedScale;
    CarryCharge(*l, *w);
    w->effectID = l->effectID;
    l->effectID = 0;
    ColourArrowForLoaded();
    if (w->effectID != 0) SetBaseSpriteVisible(*w, false);
    if (c.isSuperAim && c.booster) {
        GameObject* showing = w->ShowingPart.get();
        c.booster->UpdateColor(w->ID, showing ? showing->name : std::string(), w->effectID);
    }
    c.bubbleSwapping = false;
    if (c.tutorial) c.tutorial->isWaitingSwap = false;
}
