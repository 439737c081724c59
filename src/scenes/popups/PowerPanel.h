#pragma once

class PowerUpController;
class Transform;

/// The power panel, built for any canvas: the charge bar with the power button beside it and
/// the select panel of four powers (bomb, wild, arrow upgrade, one more turn), closed. The
/// buttons are bound to the panel's operations. No scene raises the charge yet, so the game
/// scene does not carry it.
class PowerPanel {
public:
    /// The power numbers of the four buttons, as `ChoosePower` takes them.
    static constexpr int kBomb = 0, kWild = 1, kUpgradeArrow = 2, kMoreTurn = 3;

    static PowerUpController* Build(Transform* parent);
};
