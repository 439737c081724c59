#include "bot/TutorialHand.h"

#include "bot/LanternCharge.h"
#include "bot/ScreenTap.h"
#include "economy/CartController.h"
#include "economy/CoinManager.h"
#include "gameplay/GameplayController.h"
#include "gameplay/IBottle.h"
#include "gameplay/ITutorialController.h"
#include "gameplay/LanternKinds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "powerups/BoosterManager.h"

namespace {
// A lantern's use sequence takes under 3 s, the store's popups under 1 s; a hand that waits
// twice as long was refused and looks again.
constexpr int kUsePatience = 2 * 3 * 60;
constexpr int kStorePatience = 2 * 60;
// A popup takes no press before its opening is over.
constexpr int kOpeningFrames = 40;

CartController* StoreOf(const GameplayController& c) {
    auto* bar = dynamic_cast<BoosterManager*>(c.booster.get());
    return bar ? bar->shop.get() : nullptr;
}

/// The buy popup's button a player presses: "Buy" when the purse (with the step's gift, if it
/// came) pays the offer, "Close" otherwise; null while the popup is not open.
GameObject* PopupAnswer(const GameplayController& c) {
    const CartController* store = StoreOf(c);
    GameObject* popup = store ? store->BuyBoosterPopup.get() : nullptr;
    if (!popup || !popup->activeInHierarchy()) return nullptr;
    const bool pays = CoinManager::Balance() >= CoinManager::PriceOf(store->item);
    Transform* button = popup->transform().Find(pays ? "Buy" : "Close");
    return button ? button->gameObject() : nullptr;
}
}  // namespace

bool TutorialHand::Step(GameplayController& c, const FieldPoint& field) {
    return m_phase == Phase::IDLE ? Answer(c, field) : Follow(c);
}

int TutorialHand::TakeLanternUses() {
    const int uses = m_lanternUses;
    m_lanternUses = 0;
    return uses;
}

void TutorialHand::Press(Vector2 point, Phase after) {
    m_point = point;
    Input::InjectPress(point);
    m_phase = Phase::RELEASE;
    m_afterRelease = after;
    m_waited = m_open = 0;
}

int TutorialHand::Lantern(const GameplayController& c, bool full) {
    const IBottle* bottles = c.bottles.get();
    if (!bottles) return 0;
    for (int type = 1; type <= LanternCharge::kTypes; ++type)
        if (bottles->IsInPlay(type) && bottles->Button(type) && (bottles->Fill(type) >= LanternKinds::FULL) == full)
            return type;
    return 0;
}

bool TutorialHand::Answer(GameplayController& c, const FieldPoint& field) {
    const ITutorialController* t = c.tutorial.get();
    if (!t || !c.gameStarted || c.gameEnded) return false;
    const bool waits = t->isWaitingClick || t->isWaitingSwap || t->FillLantern > 0 || t->isWaitingCoin;
    if (!waits) return false;
    // While the step's lock holds the play, a touch would go unseen.
    if (c.isShooting || c.supply.Swapping()) return true;
    if (t->isWaitingClick) {
        Vector3 point;
        if (!field(point)) return false;
        Press(ScreenTap::Of(point), Phase::IDLE);
    } else if (t->isWaitingSwap) {
        if (!c.swapBubbleArea || !c.supply.Waiting() || !c.supply.Loaded()) return true;
        Press(ScreenTap::Of(c.swapBubbleArea->transform()->position()), Phase::IDLE);
    } else if (t->FillLantern > 0) {
        const int type = Lantern(c, true);
        if (type == 0 || !c.supply.Loaded()) return false;  // nothing to use: the bot plays on
        m_fillsBefore = t->FillLantern;
        Press(ScreenTap::Of(*c.bottles->Button(type)), Phase::LANTERN_USE);
    } else {
        const int type = Lantern(c, false);
        if (type == 0) return false;
        Press(ScreenTap::Of(*c.bottles->Button(type)), Phase::STORE_OPEN);
    }
    return true;
}

bool TutorialHand::Follow(GameplayController& c) {
    const ITutorialController* t = c.tutorial.get();
    switch (m_phase) {
    case Phase::RELEASE:
        Input::InjectRelease(m_point);
        m_phase = m_afterRelease;
        m_waited = 0;
        return true;
    case Phase::LANTERN_USE:
        // The use sequence ends by counting the fill the step waits for.
        if (t && t->FillLantern < m_fillsBefore) {
            ++m_lanternUses;
            m_phase = Phase::IDLE;
        } else if (++m_waited > kUsePatience) {
            m_phase = Phase::IDLE;
        }
        return true;
    case Phase::STORE_OPEN:
        if (GameObject* answer = PopupAnswer(c)) {
            if (++m_open > kOpeningFrames) Press(ScreenTap::Of(*answer), Phase::STORE_CLOSE);
        } else if (++m_waited > kStorePatience) {
            Log::Warning("TutorialHand: the lantern tapped opened no buy popup");
            m_phase = Phase::IDLE;
        }
        return true;
    case Phase::STORE_CLOSE: {
        const CartController* store = StoreOf(c);
        if (!store || !store->gameObject()->activeSelf()) {
            m_phase = Phase::IDLE;
        } else if (++m_waited > kStorePatience) {
            // The press went unseen: answer the popup again.
            m_phase = Phase::STORE_OPEN;
            m_waited = m_open = 0;
        }
        return true;
    }
    case Phase::IDLE: break;
    }
    return false;
}
