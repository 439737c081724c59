#pragma once
#include <functional>
#include <string>

#include "platform/app/AppOptions.h"

class Engine;

/// The game's part of start-up: registers its scenes (build index 0 is the start scene unless
/// the setup loads another itself) and anything else it needs before the first frame.
using AppSetup = std::function<void(Engine& engine, const AppOptions& options)>;

/// What only the game can say about its command line.
struct AppCommandLine {
    /// Empty when the options may run; else the one-line reason to refuse them (for example a
    /// level that does not exist). Called before SDL starts.
    std::function<std::string(const AppOptions& options)> check;
    /// Lines that --help prints after the usage (for example which levels exist).
    std::function<std::string()> helpNote;
};

/// The program: parses the command line, starts SDL, lets the game set up, then plays in a
/// window or headless. Returns the process exit code: 0 on success and for --help (the usage
/// on stdout), 1 when there is no display, no start scene, the screenshot could not be written
/// or the game failed the run, 2 for a bad command line, 3 when a headless run drew a
/// placeholder for a missing sprite.
int AppMain(int argc, char** argv, const AppSetup& setup, const AppCommandLine& commandLine = {});
