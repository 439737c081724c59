#pragma once

/// The game keeps some state in statics that outlive a scene (board geometry, win streak, the
/// level data, stored settings, ...). Whatever plays several games one after another (the
/// program's --plays, the bot's benches, every test fixture) puts them back between plays with
/// this one reset, so each play starts as in a fresh process.
class PlayStatics {
public:
    /// Puts every static of the level, board and gameplay layers back to its value at program
    /// start; call while no engine holds a game scene (or in a test's tear-down, before its
    /// engine goes). Higher layers reset their own after calling this. Left alone: the engine's
    /// own (Settings, Input, Application: AppMain and the tests reset those) and where level
    /// files are read from (LevelSource, which the program and the fixtures set up themselves).
    static void Reset();
};
