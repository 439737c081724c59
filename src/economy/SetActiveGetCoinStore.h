#pragma once
#include "economy/GetCoinButtonSwitch.h"

/// The get-coins button of the store popup, shown only online.
class SetActiveGetCoinStore : public Behaviour<SetActiveGetCoinStore, GetCoinButtonSwitch> {};
