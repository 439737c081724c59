#pragma once
#include <functional>

#include "platform/app/AppOptions.h"

class Engine;

/// The game's part of start-up: registers its scenes (build index 0 is the start scene unless
/// the setup loads another itself) and anything else it needs before the first frame.
using AppSetup = std::function<void(Engine& engine, const AppOptions& options)>;

/// The program: parses the command line, starts SDL, lets the game set up, then plays in a
/// window or headless. Returns the process exit code: 0 on success, 1 when there is no display,
/// no start scene or the screenshot could not be written, 2 for a bad command line, 3 when a
/// headless run drew a placeholder for a missing sprite.
int AppMain(int argc, char** argv, const AppSetup& setup);
