#pragma once

/// The game keeps some state in statics that outlive a scene (board geometry, win streak, the
/// level data, stored settings, ...). A process that plays several games one after another
/// puts them back between plays, so each play starts as in a fresh process.
class PlayStatics {
public:
    /// Puts every static of the game's own layers back to its value at program start; call while
    /// no engine holds a game scene. (The engine's own, such as Settings, AppMain resets.)
    static void Reset();
};
