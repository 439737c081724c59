#pragma once
#include <functional>
#include <string>
#include <vector>

/// Runs programs as child processes, a few at a time, and collects what each printed.
class ChildRun {
public:
    using Command = std::vector<std::string>;

    /// Called as children end: how many have, of how many.
    using Progress = std::function<void(size_t done, size_t total)>;

    /// Runs every command with at most `jobs` at once; the standard output of each, in the
    /// order of the commands (empty for one that could not start).
    static std::vector<std::string> RunAll(const std::vector<Command>& commands, int jobs,
                                           const Progress& progress = {});
    /// The path of the running program (argv0 when the system cannot tell).
    static std::string ThisProgram(const char* argv0);
};
