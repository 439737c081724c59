#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/ScopedTempDir.h"

/// What a run of the built game printed and how it ended.
struct ProgramRun {
    int exitCode = -1;
    std::string out, err;
};

/// Runs the built game with its data folder in `dir` and the SDL drivers in `drivers` (by
/// default dummy ones; "" keeps the environment's video driver, for a window under Xvfb, with
/// silent sound); the output files are kept in `dir` too.
inline ProgramRun Kitrescue(const ScopedTempDir& dir, const std::string& args,
                            const std::string& drivers = "SDL_VIDEODRIVER=dummy") {
    const std::string command = "env " + drivers + " SDL_AUDIODRIVER=dummy BUBBLE_DATA_DIR='" + dir.path() +
                                "' '" KR_GAME_BINARY "' " + args + " >'" + dir.path() + "/out.txt' 2>'" +
                                dir.path() + "/err.txt'";
    const int status = std::system(command.c_str());
    auto slurp = [](const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(dir.path() + "/out.txt"), slurp(dir.path() + "/err.txt")};
}
