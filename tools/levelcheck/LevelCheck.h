#pragma once
#include <string>
#include <vector>

/// Checks level files with the game's own reader and LevelValidator. A level the game would
/// refuse fails the check, and so does a warning: shipped levels must carry none.
class LevelCheck {
public:
    /// The level files named: a folder stands for its Level_*.json files, in name order.
    static std::vector<std::string> FilesOf(const std::vector<std::string>& paths);
    /// Checks one file; the game's log lines say what is wrong. True when it is clean.
    static bool CheckFile(const std::string& path);
    /// Checks every file, prints a summary line and returns the exit code (0 clean, 1 not, 2 none).
    static int Run(const std::vector<std::string>& paths);
};
