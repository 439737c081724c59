/*
 * Withdraws the live manager and resets the play record.
 */
#include "gameplay/GameManager.h"

void GameManager::OnDestroy() {
    // An older manager destroyed after a newer one registered must not clear the newer one's
    // pointer.
    if (currentInstance == this) currentInstance = nullptr;
}

void GameManager::ResetStatus() {
    CurrentScore = 0;
    CurrentHighScore = 0;
    EndlessLastScore = 0;
    EndlessTargetScore = 0;
    ComboCount = 0;
    CurrentResource = 0;
    RequiredResource = 1;
    bombFill = horzFill = snakeFill = fireFill = 0;
    forcedFirstBubble = forcedSecondBubble = -1;
    targetPanda = 0;
    result = 0;
    sui.clear();
    for (int& target : StarTargets) target = 0;
}
