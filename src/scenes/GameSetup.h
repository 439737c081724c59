#pragma once

#include <string>

class Engine;
struct AppOptions;

/// What the game sets up before its first scene: the scenes it knows, where levels are read
/// from, the level to play, and the scene the command line starts in.
class GameSetup {
public:
    /// Registers the scenes and reads the level the play starts on (and the tutorial list).
    static void Prepare(Engine& engine, int level);
    /// Puts every static of the game that outlives a scene back to its start-up value (the
    /// play's, the road's and the store's phase), as a new run of the program finds them.
    static void ResetStatics();
    /// Puts the game's statics back for a new play (--plays sets up again for each seed), then
    /// Prepare for the level of the command line.
    static void PrepareForPlay(Engine& engine, const AppOptions& options);
    /// Loads the game scene, or the scene the command line names (a bad name ends the program
    /// with the exit code of a bad command line).
    static void StartScene(Engine& engine, const AppOptions& options);
    /// Empty when the game can play what the options ask for; else why not (a level that does
    /// not exist). Scene names are checked once the scenes are registered, by StartScene.
    static std::string CheckOptions(const AppOptions& options);
    /// What --help adds to the usage: the levels that exist and how to add one.
    static std::string HelpNote();
};
