#pragma once
#include "economy/Configurations.h"

/// Takes the store's popup phase in the home and level-select scenes (the home controller's
/// `state`, which its back key reads).
class IStorePhaseSink {
public:
    virtual ~IStorePhaseSink() = default;
    virtual void SetStorePhase(Configurations::State state) = 0;
};
