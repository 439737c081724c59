#pragma once

/// How a tutorial step goes away. Values are those of the tutorial list file.
enum class DismissMethod : int {
    afterFiveSecond = 0,
    afterClick = 1,
    eitherFiveSecondOrClick = 2,
    swapClick = 11,
    laternToFill = 12,
    buySomething = 13,
};
