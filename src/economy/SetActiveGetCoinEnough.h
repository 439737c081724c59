#pragma once
#include "economy/GetCoinButtonSwitch.h"

/// The get-coins button of the not-enough-coins popup, shown only online.
class SetActiveGetCoinEnough : public Behaviour<SetActiveGetCoinEnough, GetCoinButtonSwitch> {};
