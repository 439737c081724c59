#pragma once
#include "platform/core/Component.h"

/// Keeps its first child shown exactly while its own sprite is drawn, so a glow or a shadow
/// follows the sprite it belongs to when only the sprite is switched off.
class SetEnableEff : public Behaviour<SetEnableEff> {
public:
    void Update() override;
};
