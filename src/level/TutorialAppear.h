#pragma once

/// The moment that shows a tutorial step. Values are those of the tutorial list file; a value
/// not listed here is kept as it stands and simply never matches.
enum class TutorialAppear : int {
    afterReadyGo = 0,
    afterFirstThrow = 1,
    levelIsSelected = 2,
    laternFill = 3,
    laternIsFull = 6,
    onWinEvent = 4,
    onLoseEvent = 5,
    firstCoinAward = 7,
    coinStoreOpen = 8,
};
