#pragma once

/// Where a tutorial arrow points. Values are those of the tutorial list file.
enum class Direction : int {
    up = 0,
    down = 1,
    left = 2,
    right = 3,
};
