#pragma once
#include "platform/core/Component.h"

/// Throws one shot charged with an element code at the middle of the board, once the play
/// would take a throw.
class EffectStage : public Behaviour<EffectStage> {
public:
    /// The cell aimed at: the shot lands just under it.
    static constexpr int kTargetX = 6, kTargetY = 6;

    int code = 0;
    /// The frame the shot left, 0 until then.
    long long firedFrame = 0;

    void Update() override;

private:
    bool Ready() const;
};
