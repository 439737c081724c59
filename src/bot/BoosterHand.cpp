#include "bot/BoosterHand.h"

#include "bot/BoosterBar.h"
#include "bot/BotSettings.h"
#include "bot/ScreenTap.h"
#include "economy/Configurations.h"
#include "gameplay/GameplayController.h"
#include "gameplay/IBoosterManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace {
// A booster acts within a few frames of its tap; one that spent nothing after two seconds
// never will (the bar refused the tap).
constexpr int kSpendPatience = 2 * 60;

/// The protection against a bad bubble, or -1 when the bubble is none of those.
int ProtectionAgainst(const BoardSnapshot::Record& r) {
    if (r.id == BubbleId::Death) return Configurations::ANTI_DEATH;
    if (r.subID == BubbleSubtype::Badboon) return Configurations::ANTI_BADBOON;
    if (r.id == BubbleId::LanternDrain) return Configurations::ANTI_LATERNDRAIN;
    return -1;
}

int ItemOfEffect(int effect) {
    if (effect == ElementCode::RainbowBooster) return Configurations::RAINBOW;
    if (effect == ElementCode::AllElements) return Configurations::DRAGONEGG;
    return -1;
}
}  // namespace

void BoosterHand::Offer(const GameplayController& play, const BotSettings& settings,
                        ShotPlanner::Request& request) const {
    const BoosterBar bar(play);
    auto usable = [&](int item) { return (m_refused & (1 << item)) == 0 && bar.Usable(item); };
    for (int effect : {ElementCode::RainbowBooster, ElementCode::AllElements}) {
        const int item = ItemOfEffect(effect);
        if (usable(item)) request.shotBoosters.push_back({effect, BoosterBar::Cost(item, settings)});
    }
    const bool superSwapOn = play.booster && play.booster->IsBubbleQueue();
    // With the queue empty super swap only changes the launcher's picture: no third bubble.
    if (!superSwapOn && !play.supply.Queue().empty() && usable(Configurations::SUPERSWAP))
        request.superSwapCost = BoosterBar::Cost(Configurations::SUPERSWAP, settings);
    // The three bubbles rotate only while the queue still holds bubbles; otherwise a swap
    // exchanges the first two and the third is out of reach.
    const Bubble* third = play.supply.PostWaiting().get();
    if (superSwapOn && third && !play.supply.Queue().empty()) {
        request.thirdId = third->ID;
        request.thirdEffect = third->effectID;
    }
}

bool BoosterHand::StartStanding(const GameplayController& play, const BoardSnapshot& board) {
    for (const BoardSnapshot::Record& r : board.bubbles) {
        const int protection = ProtectionAgainst(r);
        if (protection >= 0 && Start(play, protection)) return true;
    }
    return !play.IsSuperAim() && Start(play, Configurations::SUPERAIM);
}

bool BoosterHand::StartChosen(const GameplayController& play, const ShotPlanner::Choice& choice) {
    if (choice.superSwap) return Start(play, Configurations::SUPERSWAP);
    const int item = ItemOfEffect(choice.booster);
    return item >= 0 && Start(play, item);
}

bool BoosterHand::Start(const GameplayController& play, int item) {
    if (m_refused & (1 << item)) return false;
    const BoosterBar bar(play);
    GameObject* button = bar.Usable(item) ? bar.Button(item) : nullptr;
    if (!button) return false;
    m_item = item;
    m_before = BoosterBar::Owned(item);
    m_waited = 0;
    m_spent = false;
    m_point = ScreenTap::Of(*button);
    Input::InjectPress(m_point);
    m_state = State::PRESSED;
    return true;
}

BoosterHand::State BoosterHand::Step(bool ready) {
    switch (m_state) {
    case State::PRESSED:
        Input::InjectRelease(m_point);
        m_state = State::SPENDING;
        break;
    case State::SPENDING:
        // A spent booster counts as used at once; the play may take longer to be ready again.
        if (BoosterBar::Owned(m_item) < m_before && !m_spent) {
            m_spent = true;
            ++m_uses;
        }
        if (m_spent && (ready || ++m_waited > kSpendPatience)) {
            m_state = State::DONE;
        } else if (!m_spent && ++m_waited > kSpendPatience) {
            Log::Warning("BoosterHand: the tap on booster " + std::to_string(m_item) + " spent nothing");
            m_refused |= 1 << m_item;
            m_state = State::FAILED;
        }
        break;
    default: break;
    }
    return m_state;
}
