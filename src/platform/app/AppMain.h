#pragma once

/// The program: parses the command line, then plays in a window or headless.
int AppMain(int argc, char** argv);
