#pragma once

/// The thrower's moods (what `BigCatState` holds) and its throw states: the first argument of
/// SetAnimation. Plain integers, as the controller's interface takes them.
namespace ThrowerMood {
enum Mood : int {
    Idle = 0, Worried = 1,  // worried: few bubbles left in the supply
    Throw = 2, WorriedThrow = 3,
    Lost = 4, Won = 5,
};
}  // namespace ThrowerMood
