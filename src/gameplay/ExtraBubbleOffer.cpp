#include "gameplay/ExtraBubbleOffer.h"

#include "gameplay/GameplayController.h"
#include "platform/storage/Settings.h"

bool ExtraBubbleOffer::Open() {
    m_open = Settings::GetInt("coin", 0) >= COST_10EXTRA;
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
