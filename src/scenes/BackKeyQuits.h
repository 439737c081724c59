#pragma once
#include "platform/core/Component.h"

/// Ends the program when the back key (Escape on desktop) is pressed: for scenes that are the
/// last step back, where there is nothing left to close first.
class BackKeyQuits : public Behaviour<BackKeyQuits> {
public:
    void Update() override;
};
