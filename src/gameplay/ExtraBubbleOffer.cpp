#include "gameplay/ExtraBubbleOffer.h"

#include "gameplay/GameplayController.h"
#include "gameplay/IGameSceneController.h"
#include "platform/storage/Settings.h"

bool ExtraBubbleOffer::Open(IGameSceneController* scene) {
    // Open before the scene shows it: the popup's buttons answer an open offer.
    m_open = Settings::GetInt("coin", 0) >= COST_10EXTRA;
    // An offer nobody sees would keep the defeat waiting for an answer that never comes.
    if (m_open) m_open = scene && scene->ShowExtraBubbleOffer();
    return m_open;
}

bool ExtraBubbleOffer::Buy() {
    if (!m_open) return false;
    m_open = false;
    const int coins = Settings::GetInt("coin", 0);
    if (coins < COST_10EXTRA) return false;
    Settings::SetInt("coin", coins - COST_10EXTRA);
    GameplayController::AddExtraShoot(EXTRA_BUBBLES);
    return true;
}
