#pragma once

#include "level/GlobalData.h"
#include "powerups/Bottle.h"

/// The tutorial's run-wide marks as on a first start: no full-lantern help shown yet. With
/// `clearList` the loaded steps go too (a test's own list must not reach the next test).
inline void ForgetTutorialMarks(bool clearList) {
    if (clearList) GlobalData::lstTutorial.clear();
    Bottle::lastLevel = 0;
    Bottle::isShowed = false;
}
