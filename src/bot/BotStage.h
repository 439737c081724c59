#pragma once

class GameplayController;

/// A bare play of one level for headless bot runs while no game scene is built around it: a
/// camera, the bubble catalogue, the game manager and the gameplay controller with its aiming
/// and swap areas and launcher slots. No menus, lanterns, boosters or tutorial.
class BotStage {
public:
    /// Loads the level's file, builds the play in the current world and starts it; null (and a
    /// logged error) when the level cannot be loaded.
    static GameplayController* Build(int level);
};
