#pragma once

class SceneManager;

/// What the scenes of the road load ahead while the loading screen shows: the game scene reads
/// and parses the file of the level it is about to play on a worker, when no earlier preload
/// holds it.
class SceneLoadAhead {
public:
    /// Gives the registered game scene its background work.
    static void Register(SceneManager& scenes);
};
