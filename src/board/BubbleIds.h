#pragma once
// The named bubble identifiers, subtypes, element codes and lock values live with the level files
// that store them (the level layer, which the board builds on); the board and everything above
// it include them from here.
#include "level/BubbleIds.h"
