/*
 * Reads the booster bar without changing it: Button asks the play's manager for a live button,
 * Owned reads the stored count, Usable joins the two, and Cost prices an item in score.
 */
#include "bot/BoosterBar.h"

#include "bot/BotSettings.h"
#include "economy/CoinManager.h"
#include "gameplay/GameplayController.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "powerups/BoosterManager.h"

// A play whose booster is null or of another type leaves m_manager null, and Button then answers
// null for every item.
BoosterBar::BoosterBar(const GameplayController& play)
    : m_manager(dynamic_cast<const BoosterManager*>(play.booster.get())) {}

GameObject* BoosterBar::Button(int item) const {
    GameObject* button = m_manager ? m_manager->ButtonOf(item) : nullptr;
    if (!button || !button->activeInHierarchy()) return nullptr;
    const ::Button* control = button->GetComponent<::Button>();
    return control && control->interactable() ? button : nullptr;
}

int BoosterBar::Owned(int item) {
    // Keeps an item such as -1 from indexing KEYITEM.
    if (item < 0 || item >= CoinManager::kBoosterCount) return 0;
    return Settings::GetInt(CoinManager::KEYITEM[item], 0);
}

bool BoosterBar::Usable(int item) const { return Owned(item) > 0 && Button(item); }

float BoosterBar::Cost(int item, const BotSettings& settings) {
    const float perCoin = settings.lanternCost / static_cast<float>(CoinManager::COST_BLUE_LANTERN);
    return perCoin * static_cast<float>(CoinManager::PriceOf(item));
}
