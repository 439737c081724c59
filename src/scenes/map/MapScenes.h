#pragma once

/// Where the map leads: home, and a level of the puzzle mode.
class MapScenes {
public:
    static constexpr const char* kHome = "HomeScene";
    static constexpr const char* kGame = "GameScene";

    /// Loads the home scene at once.
    static void LoadHome();
    /// True when the level's file is loaded or loads now (into GlobalData's preloaded levels);
    /// else false, logged.
    static bool LevelPlayable(int level);
    /// Puzzle mode on that level, then the game scene through the transition scene.
    static void StartLevel(int level);
};
