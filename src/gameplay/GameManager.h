#pragma once
#include <string>

#include "platform/core/Component.h"

/// The record of one play: scores, star thresholds, the kit target and the kits freed, the
/// lantern fill steps and the forced first supply colours.
class GameManager : public Behaviour<GameManager> {
public:
    /// The live manager: the last one created.
    static inline GameManager* currentInstance = nullptr;

    int CurrentScore = 0;
    int CurrentHighScore = 0;
    int EndlessLastScore = 0;
    int EndlessTargetScore = 0;
    int ComboCount = 0;
    int CurrentResource = 0;
    int RequiredResource = 1;
    float bombFill = 0;
    float horzFill = 0;
    float snakeFill = 0;
    float fireFill = 0;
    int forcedFirstBubble = -1;
    int forcedSecondBubble = -1;
    int targetPanda = 0;
    int result = 0;
    int ind = 0;
    std::string sui;
    bool isCompleted = false;
    int StarTargets[3] = {0, 0, 0};

    /// Registers itself as the live manager.
    void Awake() override { currentInstance = this; }
    void OnDestroy() override;

    /// Every field back to its start value, except `ind` and `isCompleted`.
    void ResetStatus();
};
