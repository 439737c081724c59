#pragma once

class Engine;
struct AppOptions;

/// What the game sets up before its first scene: the scenes it knows, where levels are read
/// from, the level to play, and the scene the command line starts in.
class GameSetup {
public:
    /// Registers the scenes and reads the level the play starts on (and the tutorial list).
    static void Prepare(Engine& engine, int level);
    /// Puts the game's statics back for a new play (--plays sets up again for each seed), then
    /// Prepare for the level of the command line.
    static void PrepareForPlay(Engine& engine, const AppOptions& options);
    /// Loads the game scene, or the scene the command line names (a bad name ends the program
    /// with the exit code of a bad command line).
    static void StartScene(Engine& engine, const AppOptions& options);
};
