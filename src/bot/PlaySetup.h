#pragma once

class Engine;
struct AppOptions;

/// The program's set-up for one play of the command line: the game's own, and the bot that
/// plays when --bot asks for one. It sits above the scenes because the bot plays them.
class PlaySetup {
public:
    static void SetUp(Engine& engine, const AppOptions& options);
};
