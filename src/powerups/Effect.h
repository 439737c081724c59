#pragma once
#include "platform/core/Component.h"

/// The elemental effects of the game scene: the cell effects placed on the board when an
/// element bubble pops, the vine trees, the sun bursts, the dragon and its eagles.
class Effect : public Behaviour<Effect> {
public:
    static inline Effect* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;
};
