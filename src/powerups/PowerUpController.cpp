/*
 * Runs the power panel on top of the gameplay controller. Opening it pauses play, and closing it
 * restores the earlier pause state and refreshes the buttons from the charge. A choice goes to the
 * controller first, is then paid for, and closes the panel. A missing controller counts as an
 * ended game, which locks the buttons.
 */
#include "powerups/PowerUpController.h"

#include <algorithm>

#include "gameplay/GameplayController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (Button* b = button.get()) b->SetInteractable(interactable);
}

}  // namespace

bool PowerUpController::GameEnded() {
    const GameplayController* c = GameplayController::Instance;
    return !c || c->gameEnded;
}

bool PowerUpController::Paused() {
    const GameplayController* c = GameplayController::Instance;
    return c && c->IsPaused();
}

void PowerUpController::ShowPowerPanel() {
    if (GameObject* panel = PowerUpSelectPanel.get()) panel->SetActive(true);
    SetInteractable(PowerButton, false);
    // Must be read before the pause below, or closing the panel would always leave play paused.
    gameplayStatePaused = Paused();
    if (GameplayController* c = GameplayController::Instance) c->SetPaused(true);
}

void PowerUpController::HidePowerPanel() {
    if (GameObject* panel = PowerUpSelectPanel.get()) panel->SetActive(false);
    // Restored before UpdatePower, which returns early while play is paused.
    if (GameplayController* c = GameplayController::Instance) c->SetPaused(gameplayStatePaused);
    UpdatePower();
}

void PowerUpController::ChoosePower(int power) {
    if (GameplayController* c = GameplayController::Instance) c->PowerUp(power);
    // The charge is not checked here; the button phases keep unaffordable powers locked. Powers 2
    // and 3 empty the bar, while 0 and 1 take 10: a charge of 14 drops to 4, which fills a fifth
    // of the bar and gives phase -1.
    if (power == 2 || power == 3) progress = 0;
    else if (power == 0 || power == 1) progress -= POWER_COST;
    HidePowerPanel();
    UpdatePower();
}

void PowerUpController::UpdatePower() {
    if (GameEnded()) {
        ActivePowerButton(-1);
        return;
    }
    if (Paused()) return;
    // The bar stops at a full charge, as the charge itself does.
    if (Image* filler = PowerFiller.get()) filler->fillAmount = std::min(progress, FULL_PROGRESS) / FULL_PROGRESS;
    int phase = -1;
    if (progress >= FULL_PROGRESS) {
        progress = FULL_PROGRESS;
        phase = 1;
    } else if (progress >= POWER_COST) {
        phase = 0;
    }
    ActivePowerButton(phase);
}

void PowerUpController::ActivePowerButton(int phase) {
    for (const Ref<Button>* first : {&PowerButton, &BtnBomb, &BtnWild}) SetInteractable(*first, phase >= 0);
    for (const Ref<Button>* full : {&BtnUpgradeArrow, &BtnMoreTurn}) SetInteractable(*full, phase > 0);
}

void PowerUpController::UpdateF() {
    if (GameEnded()) ActivePowerButton(-1);
    else if (!Paused() && progress < FULL_PROGRESS) UpdatePower();
}
