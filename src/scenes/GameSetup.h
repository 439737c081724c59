#pragma once

class Engine;
struct AppOptions;

/// What the program sets up before its first scene: the scenes it knows, where levels are
/// read from, the level to play and, when asked for, the bot that plays it.
class GameSetup {
public:
    /// Registers the scenes and reads the level the play starts on (and the tutorial list).
    static void Prepare(Engine& engine, int level);
    /// The program's set-up for one play of the command line: Prepare, the bot, the first scene.
    static void SetUp(Engine& engine, const AppOptions& options);
};
