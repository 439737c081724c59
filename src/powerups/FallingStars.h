#pragma once
#include "platform/core/Component.h"

/// Marks the holder of the falling stars of a menu; the stars move by themselves.
class FallingStars : public Behaviour<FallingStars> {};
