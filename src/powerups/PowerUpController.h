#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Button;
class Image;

/// The power panel: a charge (`progress`, 0 to 20) unlocks powers that the panel applies
/// through the gameplay controller's `PowerUp`; ten buys a bomb or a wild bubble, a full charge
/// also the arrow upgrade and the extra turn. The objects are the scene's.
class PowerUpController : public Behaviour<PowerUpController> {
public:
    static constexpr float FULL_PROGRESS = 20, POWER_COST = 10;

    /// The charge bar: its fill shows `progress` out of FULL_PROGRESS.
    Ref<Image> PowerFiller;
    Ref<Button> PowerButton;
    ObjectRef PowerUpSelectPanel;
    Ref<Button> BtnBomb, BtnWild, BtnUpgradeArrow, BtnMoreTurn;
    float progress = 0;
    /// Whether the play was paused when the panel opened.
    bool gameplayStatePaused = false;

    void ShowPowerPanel();
    void HidePowerPanel();
    void ChoosePower(int power);
    void UpdatePower();
    /// Phase below 0 locks every button; 0 opens the first three, above 0 all five.
    void ActivePowerButton(int phase);
    /// The per-frame refresh of the panel; nothing calls it.
    void UpdateF();

private:
    static bool GameEnded();
    static bool Paused();
};
